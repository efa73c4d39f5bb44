#include "engine/services/resources.h"

#include <map>

#include "engine/core/world.h"

namespace {

struct Resources : System {
    std::map<std::string, TexturePtr> sprites;
};

}  // namespace

void add_sprite_resource(const std::string& path, TexturePtr sprite) {
    world().system<Resources>().sprites[path] = std::move(sprite);
}

TexturePtr load_sprite(const std::string& path) {
    const auto& sprites = world().system<Resources>().sprites;
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : found->second;
}
