/*
 * Sets a material's values by property name and makes shared materials. Each setter checks the
 * name first, so a wrong one throws before anything has changed.
 */
#include "engine/render/material.h"

#include <string>

#include "engine/core/diagnostics.h"
#include "engine/render/newcomers.h"

namespace {

void require_name(std::string_view name, std::string_view known) {
    if (name != known) throw EngineError("a material has no property " + std::string(name));
}

}  // namespace

void Material::set_texture(std::string_view name, TexturePtr value) {
    require_name(name, "_MainTex");
    texture = std::move(value);
}

void Material::set_color(std::string_view name, Color value) {
    require_name(name, "_Color");
    color = value;
}

void Material::set_float(std::string_view name, float value) {
    require_name(name, "_Cutoff");
    cutoff = value;
}

MaterialPtr make_material(Material material) {
    auto shared = std::make_shared<Material>(std::move(material));
    // The list holds weak pointers, so it does not keep the material alive; one that is dropped
    // before the host asks is left out.
    Newcomers<Material>::add(shared);
    return shared;
}
