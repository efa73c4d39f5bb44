/*
 * Maintains the scene tree: parents own their children and components, and moving a branch hands
 * that ownership over. Activity is cached per object and pushed down the branch whenever a switch
 * or a parent changes. Messages and callbacks reach components through `guarded`, so a standard
 * exception from one does not keep the others from being called.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

Object& Object::add_child(std::string child_name, const Pose& pose) {
    Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(child_name)));
    child.parent_ = this;
    // Copied directly, so a child made under a hidden parent starts inactive without counting as
    // hidden once.
    child.active_ = active_;
    return child.set_pose(pose);
}

// Depth first: a match deep under the first child comes before the second child itself.
Object* Object::find_child(std::string_view child_name) const {
    for (const auto& child : children_) {
        if (child->name == child_name) return child.get();
        if (Object* found = child->find_child(child_name)) return found;
    }
    return nullptr;
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

std::unique_ptr<Object> Object::leave_parent() {
    auto& siblings = parent_->children_;
    auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& other) { return other.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    // `base()` of a reverse iterator points one past its element, hence the step by `next` to
    // erase this very slot.
    siblings.erase(std::next(place).base());
    return self;
}

void Object::set_parent(Object& new_parent) {
    // An object without a parent is a root and has no owner to be taken from, so it is refused
    // too.
    if (!parent_ || new_parent.is_within(*this)) throw EngineError(name + " cannot go under " + new_parent.name);
    if (parent_ == &new_parent) return;
    Vec3 at = position();
    Quat facing = rotation();
    Vec3 size = world_scale();
    new_parent.children_.push_back(leave_parent());
    parent_ = &new_parent;
    // The setters below mark a move only when a local value changes. The same local pose under
    // another parent is still a new world pose, so it is marked here.
    mark_moved();
    // With a local scale of 1, `world_scale` shows what the new parent contributes. A world size
    // of 6 under a parent of scale 2 ends as a local scale of 3.
    set_position(at).set_rotation(facing).set_local_scale(1);
    Vec3 inherited = world_scale();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(inherited[axis]) > 1e-12f) size[axis] /= inherited[axis];
    }
    set_local_scale(size);
    refresh_activity();
}

// Throws on a root, as `set_parent` refuses it.
void Object::detach() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    set_parent(*root);
}

void Object::move_to_last_sibling() {
    if (parent_) parent_->children_.push_back(leave_parent());
}

void Object::keep_across_scenes() { set_parent(world().kept_root()); }

void Object::destroy() {
    // Only the first call queues the object, however often it is destroyed.
    if (!std::exchange(doomed_, true)) world().doom(*this);
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    world().await_wiring(*component);
    return *components_.emplace_back(std::move(component));
}

void Object::notify(const std::function<void(Component&)>& callback) {
    if (!active_) return;
    // By index, because a callback may add components and so reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->created_) guarded(*this, [&] { callback(*components_[i]); });
    }
}

void Object::send(std::string_view message, const Argument& argument) {
    if (!offer(message, argument)) report_error(name + ": nobody receives the message " + std::string(message));
}

bool Object::offer(std::string_view message, const Argument& argument) {
    trace("message", message);
    if (!active_) return false;
    bool received = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Messages delivery(*components_[i], message, argument);
        guarded(*this, [&] { components_[i]->messages(delivery); });
        // A receiver that throws still counts, since the message is claimed before the receiver
        // runs.
        received |= delivery.received();
    }
    return received;
}

Object& Object::set_active(bool shown) {
    shown_ = shown;
    refresh_activity();
    return *this;
}

void Object::refresh_activity() {
    if (active_ == (shown_ && (!parent_ || parent_->active_))) return;
    // The whole branch changes before any component hears of it.
    mark_activity();
    tell_components();
}

void Object::mark_activity() {
    bool active = shown_ && (!parent_ || parent_->active_);
    // Also ends the descent at a child that is hidden by its own switch, as nothing changes below
    // it.
    if (active == active_) return;
    active_ = active;
    ++(active ? times_shown_ : times_hidden_);
    for (auto& child : children_) child->mark_activity();
}

void Object::tell_components() {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->refresh_life();
    // A callback may move children elsewhere.
    std::vector<Object*> shown;
    for (auto& child : children_) {
        if (child->shown_) shown.push_back(child.get());
    }
    for (Object* child : shown) child->tell_components();
}
