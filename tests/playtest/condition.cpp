/*
 * Builds the questions a playthrough asks about the game, each a description paired with a check.
 * Nothing is looked up when a condition is made: the check reads the world afresh at each call, so
 * one condition can be polled step after step. The operators join both the descriptions and the
 * checks.
 */
#include "tests/playtest/condition.h"

#include "content/props/ui/hint_hand.h"
#include "engine/core/world.h"

namespace {

const Object* find_even_hidden(std::string_view name) {
    for (const auto& root : world().roots()) {
        if (const Object* found = root->find_child(name)) return found;
    }
    return nullptr;
}

}  // namespace

Condition operator!(Condition condition) {
    // The lambda holds its own copy of the condition, so the result may outlive its operand. An
    // operand without a check would throw std::bad_function_call when asked.
    return {"not " + condition.description, [=] { return !condition.holds(); }};
}

Condition operator&&(Condition first, Condition second) {
    // The second check is not run while the first is false.
    return {first.description + " and " + second.description, [=] { return first.holds() && second.holds(); }};
}

Condition operator||(Condition first, Condition second) {
    return {first.description + " or " + second.description, [=] { return first.holds() || second.holds(); }};
}

Condition shown(Target target) {
    return {target.name() + " shown", [=] { return target.find() != nullptr; }};
}

Condition in_view(Target target) {
    return {target.name() + " in view", [=] { return target.place().has_value(); }};
}

Condition touchable(Target target) {
    return {target.name() + " touchable", [=] { return target.touch_point().has_value(); }};
}

Condition appeared(std::string name) {
    return {name + " appeared", [=] {
                const Object* object = find_even_hidden(name);
                // The count of showings also catches an object that was shown and hidden again
                // between two looks.
                return object && (object->is_active() || object->times_shown() > 0);
            }};
}

Condition gone(std::string name) {
    return {name + " gone", [=] { return find_object(name) == nullptr; }};
}

Condition scene_is(std::string name) {
    return {"the scene " + name, [=] { return active_scene_name() == name; }};
}

Condition hint_showing() {
    return {"a hint", [] { return std::ranges::any_of(find_all<HintHand>(), &HintHand::is_showing); }};
}
