#pragma once

#include <array>
#include <span>

#include "engine/render/bounds.h"
#include "engine/render/frame.h"

// Where something see-through comes among the others. Within one order they are drawn far to near.
struct Sorting {
    int order = 0;
    bool on_top = false;     // drawn last, and through whatever is in front of it
    bool is_shadow = false;  // lies on something solid, so comes first within its order
};

// Gathers what one camera is shown, and culls, sorts and batches it. Meshes and materials are held by address until
// `finish`.
class ViewBuilder {
public:
    // `view` brings its matrices, background and target.
    explicit ViewBuilder(View view);

    Vec3 camera_right() const { return camera_to_world_[0]; }
    Vec3 camera_up() const { return camera_to_world_[1]; }
    Vec3 camera_forward() const { return camera_to_world_[2]; }
    // From the camera to the point, of any length.
    Vec3 line_of_sight(Vec3 point) const;
    bool sees(const Bounds& world_bounds) const;

    void add_lamp(const Lamp& lamp) { lamps_.push_back(lamp); }
    // `bounds` are the mesh's own. The materials are drawn over one another.
    void add_mesh(const MeshPtr& mesh, const Bounds& bounds, std::span<const MaterialPtr> materials, const Mat4& matrix,
                  Color tint = Color(1), Sorting sorting = {});
    // Opens a group of quads that are sorted as one. False when it is out of view, and then none may be added.
    bool begin_quads(const Material& material, const Bounds& world_bounds, Sorting sorting);
    // Corners go bottom left, bottom right, top right, top left. `uvs` is the left, bottom, right and top of the
    // texture.
    void add_quad(const std::array<Vec3, 4>& corners, Color color, Vec4 uvs = {0, 0, 1, 1});

    View finish();

private:
    enum class Stage { Solid, Coat, SeeThrough, OnTop };

    struct Item {
        const Material* material;
        const MeshPtr* mesh = nullptr;  // none for quads
        Mat4 matrix{1};
        Color tint{1};
        Bounds bounds;
        Sorting sorting;
        Stage stage;
        bool blended;
        bool may_batch = true;
        float depth = 0;
        std::uint32_t first_vertex = 0;
        std::uint32_t quad_count = 0;
    };
    using Run = std::span<const Item* const>;

    float depth_of(Vec3 point) const;
    std::vector<const Item*> sorted_items() const;
    Lamp lamp_for(const Bounds& bounds) const;
    void draw_run(Run run);
    void append_quads(const Item& item);
    void append_mesh(const Item& item);

    View view_;
    Mat4 camera_to_world_;
    std::array<Vec4, 6> planes_;
    std::vector<Lamp> lamps_;
    std::vector<Item> items_;
};
