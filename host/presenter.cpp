#include "host/presenter.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <span>

#include "engine/render/frame_builder.h"
#include "engine/render/newcomers.h"

namespace {

constexpr unsigned kMostPainters = 4;
constexpr size_t kTexturesAtATime = 12;

// Painting is most of a scene's load, and the pictures do not depend on one another.
void paint_side_by_side(std::span<const TexturePtr> textures) {
    std::atomic<size_t> next = 0;
    const auto paint = [&] {
        for (size_t i = next++; i < textures.size(); i = next++) textures[i]->work_ahead();
    };
    const size_t painters = std::min<size_t>({std::thread::hardware_concurrency(), kMostPainters, textures.size()});
    std::vector<std::future<void>> others;
    for (size_t i = 1; i < painters; ++i) others.push_back(std::async(std::launch::async, paint));
    paint();
    for (auto& painter : others) painter.get();
}

// Returns whether there were any. A few at a time, since finished pictures take much memory until they are stored.
bool prepare_new_textures(GlRenderer& renderer) {
    const std::vector<TexturePtr> textures = Newcomers<Texture>::take();
    for (size_t first = 0; first < textures.size(); first += kTexturesAtATime) {
        const auto batch = std::span(textures).subspan(first, std::min(kTexturesAtATime, textures.size() - first));
        paint_side_by_side(batch);
        prepare_new_textures(renderer);  // those that the portraits among them are made with
        for (const TexturePtr& texture : batch) renderer.prepare(texture);
    }
    return !textures.empty();
}

}  // namespace

bool Presenter::prepare() {
    renderer_.drop_dead();  // the last scene makes room first
    std::vector<Material> materials;
    for (const MaterialPtr& material : Newcomers<Material>::take()) materials.push_back(*material);
    const bool had_textures = prepare_new_textures(renderer_);
    renderer_.prepare(materials);
    // These wait until there is a picture to look at meanwhile.
    const bool usual_are_due = has_drawn_ && !std::exchange(usual_materials_ready_, true);
    if (usual_are_due) renderer_.prepare_usual_materials();
    return usual_are_due || had_textures || !materials.empty();
}

void Presenter::draw() {
    renderer_.draw(build_frame());
    has_drawn_ = true;
}
