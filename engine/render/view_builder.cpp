/*
 * Turns what one camera is shown into a list of draws. `add_mesh` and `begin_quads` cull against
 * the planes of the view and leave an item for each visible layer or group, with a stage that
 * fixes when it is drawn; `add_quad` writes its vertices at once. `finish` sorts the items, joins
 * neighbours that can share a draw, and only then appends the vertices of batched meshes and picks
 * lamps, so a lamp may be added after the things it lights.
 */
#include "engine/render/view_builder.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

namespace {

// Copying a larger mesh into a batch costs more than the draw call it saves.
constexpr std::size_t kMostVerticesToBatch = 600;

bool is_blended(const Material& material) {
    return material.blend != Blend::Opaque || material.shading == Shading::Glass;
}

bool is_invisible(const Material& material, Color tint) {
    return is_blended(material) && material.color.a * tint.a <= 0;
}

// Whether nothing under a layer of this material can show.
bool covers(const Material& material, Color tint) {
    if (material.shading == Shading::Glass || material.blend == Blend::Additive) return false;
    if (material.cutoff > 0 || material.mask) return false;
    // A texture may have see-through pixels, so an alpha-blended layer covers only without one and
    // at a combined alpha of 1 or more.
    return material.blend == Blend::Opaque || (material.color.a * tint.a >= 1 && !material.texture);
}

// Things laid in one plane differ in depth by rounding noise alone, and must keep the order they were made in.
float without_noise(float depth) {
    // Rounds away the low 8 of the 23 mantissa bits: between 8 and 16 units, depths fall on steps
    // of 1/4096.
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(depth) + 0x80) & ~std::uint32_t{0xFF});
}

}  // namespace

ViewBuilder::ViewBuilder(View view) : view_(std::move(view)), camera_to_world_(glm::inverse(view_.world_to_camera)) {
    // A point is in view when x, y and z in clip space lie between -w and w. Each row added to or
    // taken from the last gives one such test as a world plane, positive inside. `sees` needs only
    // the sign, so they aren't normalised.
    const Mat4 rows = glm::transpose(view_.projection * view_.world_to_camera);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

Vec3 ViewBuilder::line_of_sight(Vec3 point) const {
    return view_.is_orthographic() ? camera_forward() : point - Vec3(camera_to_world_[3]);
}

bool ViewBuilder::sees(const Bounds& world_bounds) const {
    const Vec3 half = world_bounds.size() * 0.5f;
    if (half == Vec3(0)) return false;
    const Vec4 center(world_bounds.center(), 1);
    // Tests the corner farthest along each plane's normal. A box fails only when it lies wholly
    // outside one plane, so some just out of view still pass.
    return std::ranges::all_of(
        planes_, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

float ViewBuilder::depth_of(Vec3 point) const { return without_noise(transform_point(view_.world_to_camera, point).z); }

void ViewBuilder::add_mesh(const MeshPtr& mesh, const Bounds& bounds, std::span<const MaterialPtr> materials,
                           const Mat4& matrix, Color tint, Sorting sorting) {
    const Bounds world_bounds = bounds.placed(matrix);
    if (!sees(world_bounds)) return;

    std::size_t lowest = 0;
    // Drawing starts at the last covering layer: if the third of three is plain and opaque, the
    // first two are skipped.
    for (std::size_t i = 1; i < materials.size(); ++i) {
        if (materials[i] && covers(*materials[i], tint)) lowest = i;
    }
    const std::size_t first_item = items_.size();
    bool has_solid_layer = false;
    for (const MaterialPtr& material : materials.subspan(lowest)) {
        if (!material || is_invisible(*material, tint)) continue;
        Item item{.material = material.get(),
                  .mesh = &mesh,
                  .matrix = matrix,
                  .tint = tint,
                  .bounds = world_bounds,
                  .sorting = sorting,
                  .stage = has_solid_layer ? Stage::Coat : Stage::SeeThrough,
                  .blended = is_blended(*material) && !covers(*material, tint),
                  .may_batch = mesh->vertices.size() <= kMostVerticesToBatch,
                  .depth = depth_of(world_bounds.center())};
        // Only the first layer kept can be solid; those after it are coats, drawn once all solids
        // are down. If the first is blended, the rest stay see-through, and their equal keys keep
        // them in order.
        if (sorting.on_top) {
            item.stage = Stage::OnTop;
        } else if (!item.blended && items_.size() == first_item) {
            item.stage = Stage::Solid;
            has_solid_layer = true;
        }
        items_.push_back(item);
    }
    // Layers match in depth only if they all go through the same arithmetic.
    if (items_.size() > first_item + 1) {
        // A batch transforms its vertices here, while a mesh drawn alone hands over its matrix,
        // and the two may round differently.
        for (Item& item : std::span(items_).subspan(first_item)) item.may_batch = false;
    }
}

bool ViewBuilder::begin_quads(const Material& material, const Bounds& world_bounds, Sorting sorting) {
    if (is_invisible(material, Color(1)) || !sees(world_bounds)) return false;
    const bool blended = is_blended(material);
    const Stage stage = blended ? Stage::SeeThrough : Stage::Solid;
    items_.push_back({.material = &material,
                      .bounds = world_bounds,
                      .sorting = sorting,
                      .stage = sorting.on_top ? Stage::OnTop : stage,
                      .blended = blended,
                      .depth = depth_of(world_bounds.center()),
                      .first_vertex = static_cast<std::uint32_t>(view_.vertices.size())});
    return true;
}

void ViewBuilder::add_quad(const std::array<Vec3, 4>& corners, Color color, Vec4 uvs) {
    const Vec2 corner_uvs[] = {{uvs.x, uvs.y}, {uvs.z, uvs.y}, {uvs.z, uvs.w}, {uvs.x, uvs.w}};
    for (int i = 0; i < 4; ++i) {
        view_.vertices.push_back(
            {{.position = corners[i], .normal = -camera_forward(), .uv = corner_uvs[i], .color = Vec3(color)},
             color.a});
    }
    // Counts towards the newest item, so a group's quads must be added before any other item.
    ++items_.back().quad_count;
}

std::vector<const ViewBuilder::Item*> ViewBuilder::sorted_items() const {
    using Key = std::tuple<Stage, int, bool, float, std::size_t>;
    std::vector<std::pair<Key, const Item*>> keyed;
    keyed.reserve(items_.size());
    std::map<std::pair<const Mesh*, const Material*>, Key> solid_keys;
    for (const Item& item : items_) {
        Key key{item.stage, 0, false, 0, 0};
        if (item.stage == Stage::SeeThrough || item.stage == Stage::OnTop) {
            key = {item.stage, item.sorting.order, !item.sorting.is_shadow, -item.depth, 0};
        } else if (item.stage == Stage::Solid && !view_.target) {
            // Near to far by the far end, so that the room comes last and is shaded only where it shows. Copies share
            // the first one's key, to be batched. In a texture the later stamp must win, so nothing moves there.
            key = {item.stage, 0, false, item.depth + glm::length(item.bounds.size()) / 2, keyed.size()};
            if (item.mesh && item.may_batch) {
                key = solid_keys.try_emplace({item.mesh->get(), item.material}, key).first->second;
            }
        }
        keyed.emplace_back(key, &item);
    }
    // Equal keys fall back on the address, which is the order of arrival.
    if (!std::ranges::is_sorted(keyed)) std::ranges::sort(keyed);
    std::vector<const Item*> items;
    items.reserve(keyed.size());
    for (const auto& [key, item] : keyed) items.push_back(item);
    return items;
}

// A draw has room for one lamp: the brightest that reaches it.
Lamp ViewBuilder::lamp_for(const Bounds& bounds) const {
    Lamp best;
    float best_strength = 0;
    for (const Lamp& lamp : lamps_) {
        const float distance = glm::distance(lamp.position, glm::clamp(lamp.position, bounds.min, bounds.max));
        // Measured from the nearest point of the box, strength falls evenly to 0 at the lamp's
        // range: a glow of length 2 and range 4 gives 1.5 from 1 unit away. If no lamp reaches the
        // box, the default one is returned.
        const float strength = glm::length(lamp.glow) * (1 - distance / lamp.range);
        if (strength > best_strength) {
            best = lamp;
            best_strength = strength;
        }
    }
    return best;
}

void ViewBuilder::append_quads(const Item& item) {
    for (std::uint32_t quad = 0; quad < item.quad_count; ++quad) {
        for (std::uint32_t corner : {0, 2, 1, 0, 3, 2}) view_.indices.push_back(item.first_vertex + 4 * quad + corner);
    }
}

void ViewBuilder::append_mesh(const Item& item) {
    const Mesh& mesh = **item.mesh;
    const auto first = static_cast<std::uint32_t>(view_.vertices.size());
    const glm::mat3 normals = normal_matrix(item.matrix);
    for (Vertex vertex : mesh.vertices) {
        vertex.position = transform_point(item.matrix, vertex.position);
        vertex.normal = normals * vertex.normal;
        // `draw_run` turns vertex colours on for a batch, so they carry each copy's tint, and
        // white stands in where the material ignores the mesh's own.
        vertex.color = Vec3(item.tint) * (item.material->vertex_colors ? vertex.color : Vec3(1));
        view_.vertices.push_back({vertex, item.tint.a});
    }
    // A mirroring matrix turns triangles inside out; taking the corners as 0, 2, 1 turns them
    // back.
    const int second = is_mirrored(item.matrix) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int corner : {0, second, 3 - second}) view_.indices.push_back(first + mesh.indices[i + corner]);
    }
}

void ViewBuilder::draw_run(Run run) {
    const Item& first = *run.front();
    Draw draw{.material = *first.material, .on_top = first.sorting.on_top};
    // A blended material that covers fully is drawn as opaque, while glass that isn't marked as
    // blended gets alpha blending.
    if (!first.blended) {
        draw.material.blend = Blend::Opaque;
    } else if (draw.material.blend == Blend::Opaque) {
        draw.material.blend = Blend::Alpha;
    }
    Bounds bounds = first.bounds;
    if (run.size() == 1 && first.mesh) {
        draw.mesh = *first.mesh;
        draw.matrix = first.matrix;
        draw.material.color *= first.tint;
        draw.index_count = draw.mesh->indices.size();
    } else {
        draw.material.vertex_colors = true;
        draw.first_index = view_.indices.size();
        for (const Item* item : run) {
            item->mesh ? append_mesh(*item) : append_quads(*item);
            bounds.include(item->bounds.min);
            bounds.include(item->bounds.max);
        }
        draw.index_count = view_.indices.size() - draw.first_index;
    }
    if (draw.material.shading != Shading::Unlit) draw.lamp = lamp_for(bounds);
    if (draw.index_count > 0) view_.draws.push_back(std::move(draw));
}

View ViewBuilder::finish() {
    const auto batches_with = [](const Item& a, const Item& b) {
        // A draw takes its material and blending from the first item of its run, so the others
        // must match it. Joining only neighbours keeps the sorted order.
        return a.may_batch && b.may_batch && a.stage == b.stage && a.blended == b.blended &&
               (a.material == b.material || *a.material == *b.material);
    };
    const std::vector<const Item*> items = sorted_items();
    for (std::size_t start = 0, end = 0; start < items.size(); start = end) {
        for (end = start + 1; end < items.size() && batches_with(*items[start], *items[end]);) ++end;
        draw_run(Run(items).subspan(start, end - start));
    }
    // Moves the view out, so a builder can finish only once.
    return std::move(view_);
}
