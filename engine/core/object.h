#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

// A node of the scene tree: a pose, children and components. Every loaded scene has one root.
class Object final : public Tracked {
public:
    explicit Object(std::string object_name) : name(std::move(object_name)) {}

    std::string name;
    std::string tag;
    int layer = 0;  // 0 to 31, not inherited; touches and ray casts skip layer 2

    // The tree
    Object& add_child(std::string child_name, const Pose& pose = {});
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    // The first descendant of that name, hidden ones included.
    Object* find_child(std::string_view child_name) const;
    bool is_within(const Object& ancestor) const;  // an object is within itself
    // Keeps world position, rotation and size. A cycle is refused.
    void set_parent(Object& new_parent);
    void detach();  // to the top of its scene
    void move_to_last_sibling();
    void keep_across_scenes();
    void destroy();  // with its children, at the end of the step
    bool is_doomed() const { return doomed_; }

    // Components
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::unique_ptr<Component>(new T(std::forward<Arguments>(arguments)...))));
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // Like `get`, but a missing component is an engine error.
    template <class T>
    T& require() const {
        if (T* found = get<T>()) return *found;
        throw EngineError(name + " lacks a component that it needs");
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Calls every component that has been created, disabled ones too, if the object is active.
    void notify(const std::function<void(Component&)>& callback);
    // Runs the receivers of that name at once. Reaching none, as on a hidden object, is an engine error.
    void send(std::string_view message, const Argument& argument = {});
    // The same for a message that may go unanswered; tells whether it was received.
    bool offer(std::string_view message, const Argument& argument = {});

    // Activation
    Object& set_active(bool shown);
    Object& show() { return set_active(true); }
    Object& hide() { return set_active(false); }
    bool is_shown() const { return shown_; }    // its own switch
    bool is_active() const { return active_; }  // shown, and all its ancestors too
    // How often it has stopped being active, and how often it has become so since it was made.
    unsigned times_hidden() const { return times_hidden_; }
    unsigned times_shown() const { return times_shown_; }

    // Pose relative to the parent. Angles read back in 0 to 360. A value that is not finite is an engine error.
    Vec3 local_position() const { return position_; }
    Quat local_rotation() const { return rotation_; }
    Vec3 local_angles() const;
    Vec3 local_scale() const { return scale_; }
    Object& set_local_position(Vec3 position);
    Object& set_local_rotation(Quat rotation);
    Object& set_local_angles(Vec3 degrees);
    Object& set_local_scale(Vec3 scale);
    Object& set_local_scale(float scale) { return set_local_scale(Vec3(scale)); }
    Object& set_pose(const Pose& pose);

    // Pose in the world
    const Mat4& matrix() const;
    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const;
    Vec3 angles() const;
    Vec3 world_scale() const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Object& set_position(Vec3 position);
    Object& set_rotation(Quat rotation);
    Object& set_angles(Vec3 degrees);
    Object& look_at(Vec3 point);  // keeps its rotation when it stands on the point
    Vec3 to_world(Vec3 local_point) const { return transform_point(matrix(), local_point); }
    Vec3 to_local(Vec3 world_point) const;
    // Changes whenever the world pose does.
    unsigned pose_version() const;

private:
    friend class World;

    Component& adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> leave_parent();
    void refresh_activity();
    void mark_activity();
    void tell_components();
    void mark_moved();
    void require_finite(Vec3 value) const;

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool shown_ = true;
    bool active_ = true;
    bool doomed_ = false;
    unsigned times_hidden_ = 0, times_shown_ = 0;

    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    // The angles as last set, so that a pitch beyond 90 degrees does not read back flipped.
    Vec3 angles_{0};
    bool angles_known_ = true;
    mutable Mat4 matrix_{1};
    mutable bool matrix_stale_ = true;
    mutable unsigned pose_version_ = 0;
};
