#include "host/presenter.h"

#include <algorithm>
#include <atomic>
#include <future>

#include "engine/render/frame_builder.h"
#include "engine/render/newcomers.h"

namespace {

constexpr unsigned kMostPainters = 4;

// Painting is most of a scene's load, and the pictures do not depend on one another.
void paint_side_by_side(const std::vector<TexturePtr>& textures) {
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

// The new textures, painted; those that a portrait is made with come before it.
std::vector<TexturePtr> take_painted_textures() {
    const std::vector<TexturePtr> textures = Newcomers<Texture>::take();
    if (textures.empty()) return {};
    paint_side_by_side(textures);
    std::vector<TexturePtr> all = take_painted_textures();
    all.insert(all.end(), textures.begin(), textures.end());
    return all;
}

}  // namespace

bool Presenter::prepare() {
    const std::vector<TexturePtr> textures = take_painted_textures();
    std::vector<Material> materials;
    for (const MaterialPtr& material : Newcomers<Material>::take()) materials.push_back(*material);
    for (const TexturePtr& texture : textures) renderer_.prepare(texture);
    renderer_.prepare(materials);
    // These wait until there is a picture to look at meanwhile.
    const bool usual_are_due = has_drawn_ && !std::exchange(usual_materials_ready_, true);
    if (usual_are_due) renderer_.prepare_usual_materials();
    return usual_are_due || !textures.empty() || !materials.empty();
}

void Presenter::draw() {
    renderer_.draw(build_frame());
    has_drawn_ = true;
}
