#include "host/presenter.h"

#include "engine/render/frame_builder.h"
#include "engine/render/newcomers.h"

bool Presenter::prepare() {
    const std::vector<TexturePtr> textures = Newcomers<Texture>::take();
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
