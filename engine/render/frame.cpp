/*
 * Counts the indices of a view, fingerprints the part of it that a given number of indices covers,
 * and derives the matrix for normals. The fingerprint folds values into one running state, so
 * their order counts as well as their content.
 */
#include "engine/render/frame.h"

#include <cstring>

namespace {

class Hash {
public:
    template <class T>
    void add(const T& value) {
        // The value is read as whole 32-bit words, padding included. Flags are therefore widened
        // into an `ivec3` before they are added.
        static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
        std::uint32_t words[sizeof(T) / sizeof(std::uint32_t)];
        std::memcpy(words, &value, sizeof(T));
        // Multiplying only carries changes upward, so the shift brings the high bits back down.
        for (std::uint32_t word : words) state_ = (state_ ^ word ^ state_ >> 29) * 0x9E3779B97F4A7C15u;
    }

    void add(const TexturePtr& texture) {
        add(texture.get());
        // The pointer alone would miss a new revision of the same texture.
        if (texture) add(texture->revision());
    }

    std::uint64_t value() const { return state_; }

private:
    std::uint64_t state_ = 1;
};

}  // namespace

std::uint32_t View::index_count() const {
    std::uint32_t count = 0;
    for (const Draw& draw : draws) count += draw.index_count;
    return count;
}

std::uint64_t View::fingerprint(std::uint32_t count) const {
    Hash hash;
    hash.add(world_to_camera);
    hash.add(projection);
    hash.add(background.value_or(Color(-1)));
    for (const Draw& draw : draws) {
        // With a count of 10 and draws of 6 and 9 indices, this takes 6, then 4, and then stops.
        const std::uint32_t taken = std::min(count, draw.index_count);
        if (taken == 0) break;
        count -= taken;
        const Material& material = draw.material;
        hash.add(material.shading);
        hash.add(material.blend);
        hash.add(material.color);
        hash.add(material.texture);
        hash.add(material.mask);
        hash.add(Vec4(material.tiling, material.offset));
        hash.add(Vec2(material.cutoff, material.gloss));
        hash.add(glm::ivec3(material.double_sided, material.vertex_colors, draw.on_top));
        hash.add(draw.mesh.get());
        hash.add(draw.matrix);
        hash.add(taken);
        hash.add(draw.lamp);
        // A shared mesh never changes, so its pointer stands for its content. Loose vertices are
        // put together anew for each frame and must be hashed by value.
        if (draw.mesh) continue;
        for (std::uint32_t i = 0; i < taken; ++i) hash.add(vertices[indices[draw.first_index + i]]);
    }
    return hash.value();
}

glm::mat3 normal_matrix(const Mat4& matrix) {
    glm::mat3 axes(matrix);
    const float longest = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    if (!(longest > 0)) return glm::mat3(1);
    axes /= longest;
    // Cofactors need no inverse, so a mesh flattened to scale (1, 1, 0) still gets a normal along
    // z. Mirroring flips the sign of the cross products, which the negation undoes: scale (-1, 1,
    // 1) gives (-1, 1, 1) again.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return is_mirrored(matrix) ? -cofactors : cofactors;
}
