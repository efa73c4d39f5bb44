#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

class Texture;
struct Material;
using TexturePtr = std::shared_ptr<Texture>;
using MaterialPtr = std::shared_ptr<Material>;

// Four bytes a pixel in the order R, G, B, A, alpha premultiplied, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A still life, seen from `angles` and framed to fill its picture, on a transparent background.
struct Portrait {
    struct Part {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;  // drawn over one another
        Mat4 matrix{1};
    };

    std::vector<Part> parts;
    Vec3 angles{25, 0, 0};     // of the camera: positive x looks down on the subject
    float field_of_view = 25;  // vertical, in degrees
    float margin = 0.04f;      // the part of the picture left empty at each edge
};

// A picture whose uv (0, 0) is its bottom left. Making one costs nothing: the work is done when a renderer first needs
// it, so headless play paints nothing. That may be long after the call, so the functions must capture by value.
class Texture {
public:
    enum class Kind { Painted, Portrait, RenderTarget, Live };

    // `paint` may return more pixels than width by height, for a sharper picture of the same nominal size.
    static TexturePtr painted(int width, int height, std::function<Pixels()> paint);
    static TexturePtr portrait(int width, int height, std::function<Portrait()> compose);
    // For a camera to draw into. Transparent until one does.
    static TexturePtr render_target(int width, int height);
    // Shows whatever `set_pixels` gave it last. Transparent until then.
    static TexturePtr live(int width, int height);

    Kind kind() const { return kind_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {width_, height_}; }

    bool repeats = false;  // otherwise uvs outside 0 to 1 take the edge's colour; set it before the first draw

    // The picture of a painted or a live texture. A painted one is painted afresh on every call.
    Pixels pixels();
    Portrait compose_portrait();
    // Does the work of the next `pixels` or `compose_portrait` now. Different textures may do so on different threads,
    // so their functions must change nothing that they share.
    void work_ahead();

    void set_pixels(Pixels pixels);
    // Counts the calls of `set_pixels`.
    unsigned revision() const { return revision_; }

private:
    Texture(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}
    static TexturePtr make(Kind kind, int width, int height);

    Kind kind_;
    int width_;
    int height_;
    std::function<Pixels()> paint_;
    std::function<Portrait()> compose_;
    std::optional<Pixels> painted_ahead_;
    std::optional<Portrait> composed_ahead_;
    Pixels live_pixels_;
    unsigned revision_ = 0;
};

inline TexturePtr repeating(TexturePtr texture) {
    texture->repeats = true;
    return texture;
}
