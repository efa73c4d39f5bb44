/*
 * Builds the things a pizza station is worked with: tools that are dragged to a vessel and tipped
 * over it, the groups that make them take turns, and their grains, deposits, sounds and switches.
 * A station makes a group with add_ingredient_group, then joins its tools in the order in which
 * the hand should point at them. The tools share the group's flags and its list of members, which
 * the hints go on reading.
 */
#include "content/scenes/pizza/tools.h"

#include "content/props/drop_zone.h"
#include "content/props/wiring.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"

namespace {

struct PressSound : Component {
    Ref<AudioSource> sound;
    void on_press() override { play_effect(sound); }
};

// Kept on the group's object, since the hints still read it long after join_group has returned.
struct GroupMembers : Component {
    std::vector<Ref<GroupedIngredient>> tools;
};

}  // namespace

Object& add_carried(Object& parent, const CarriedThing& thing) {
    // The component brings the thing to `fixed` within its parent, so the frame is shifted until
    // that spot comes out at `pours_at`. With fixed (0, 2, 0) and pours_at (1, 5, 0) the frame
    // stands at (1, 3, 0), and 3 + 2 gives the 5. The resting place has the shift taken off again,
    // so it stays where it was asked for.
    const Vec3 middle = kUp * thing.size.y / 2.f, shift = thing.pours_at - thing.fixed;
    Object& frame = parent.add_child(thing.name + "Frame", {shift});
    Object& object = frame.add_child(thing.name, {thing.stands_at + middle - shift});
    // The origin is half the height up, so the model goes down by as much and its foot stays at
    // `stands_at`.
    add_standing(object.add_child("Model"), "Look", {-middle}, thing.model).require<BlobShadow>().ground = kPizzeriaTop;
    object.add<BoxCollider>(Vec3(thing.size, thing.size.x)).as_trigger();
    add_kinematic_body(object);
    return object;
}

Object& add_drop_zone(Object& vessel, float width) {
    Object& zone = vessel.add_child(vessel.name);
    make_drop_zone(zone, Vec3(width, 9, 5), kUp * 3.5f);
    return zone;
}

FlourExtraIngredients& add_ingredient_group(const Pizzeria& pizzeria, Object& object, std::string report, int tools) {
    auto& group = object.add<FlourExtraIngredients>();
    group._manager = pizzeria.manager;
    group.methodToCall = std::move(report);
    group.maxDoneCount = tools - 1;
    // join_group requires this list, so a group has to be made here before a tool can join it.
    object.add<GroupMembers>();
    return group;
}

void join_group(const Pizzeria& pizzeria, GroupedIngredient& tool, FlourExtraIngredients& group, Object& target) {
    tool._extraIngredients = group;
    tool.boxCollider = tool.object().require<BoxCollider>();
    tool.canTransferMixture = true;
    auto& members = group.object().require<GroupMembers>().tools;
    // `earlier` is a copy made before this tool is added, while `members` is the live list. So the
    // first tool waits for nobody and the third for two, yet the test for tweens also sees the
    // tools that join later.
    hint_drag(pizzeria.ui.hints, tool.object(), {target, kUp * .9f}).shown_while([&, earlier = members] {
        const bool is_next = std::ranges::all_of(earlier, [](const auto& other) { return other->isCollided; });
        const bool is_at_hand = glm::distance(tool.object().position(), target.position()) < 8;
        // The hand waits until its group has come into place, and the one used last has hopped home: nothing hangs in
        // the air while the next one waits.
        const bool is_still =
            std::ranges::none_of(members, [](const auto& other) { return is_tweening(other->object()); });
        return is_next && is_at_hand && !tool.isCollided && group.canOperate && group.canInteractOther &&
               is_camera_still(group._manager) && !is_tweening(group.object()) && is_still;
    });
    members.push_back(tool);
}

void sound_in_and_out(const Pizzeria& pizzeria, GroupedIngredient& tool) {
    sound_on_press(tool.object(), pizzeria.sounds._toolbeginSound);
    // The group's two flags hold the sound back while a tool is at work, for isCollided by itself
    // does not tell that the pouring is over.
    when(
        tool.object(),
        [&tool] {
            return tool.isCollided && !tool._extraIngredients->isAnyToolInProcess &&
                   tool._extraIngredients->canInteractOther;
        },
        [&sounds = pizzeria.sounds] { sounds.PlayToolEndSound(); });
}

// The tilt alone turns the flow on and off, so the tool needs no timing for it: upright gives
// none, and the 125 degrees of a shaker are well past the limit.
Object& add_grains(Object& tool, Vec3 spout, float landing_height, Tint color) {
    ParticleSystem& grains = add_particles(tool, spout, falling_powder(.24f, landing_height, color));
    // Nothing falls until the mouth is over the vessel.
    every_step(grains.object(), [&] { grains.emission = angle_between(0, tool.local_angles().z) > 55; });
    return grains.object().hide();
}

SaltBottle& add_seasoning(Object& parent, const Seasoning& seasoning) {
    constexpr float kHeight = 1.45f, kTilt = 125;
    // Measured from the middle, where the object has its origin, so the top is .725 up.
    const Vec3 spout = kUp * kHeight / 2.f;
    const Model model = shaker(kHeight, seasoning.label, seasoning.color);
    Object& object = add_carried(parent, {seasoning.label.words, model, {1, kHeight}, seasoning.stands_at});
    Object& body = *object.find_child("Model");

    // The shake moves the model alone. The object is left to the tool's own moves, and the grains,
    // which hang from the object, do not jerk along.
    auto& shake = body.add<PositionTween>();
    shake.to = kUp * .22f;
    shake.duration = .14f;
    shake.ease = Ease::InOutSine;
    shake.loop = Loop::PingPong;
    shake.disable();

    auto& tool = object.add<SaltBottle>();
    tool._tweenPosSaltShake = shake;
    // In the parent's space, as this thing leaves `fixed` and `pours_at` at zero and so its frame
    // is not shifted.
    tool.collidePos = pouring_place(seasoning.landing + kUp * 1.4f, spout, kTilt);
    tool.collideRot = {0, 0, kTilt};
    tool.animTime = 2;
    tool.particle = add_grains(object, spout, seasoning.landing.y, seasoning.color);
    return tool;
}

void add_deposit(Object& parent, Vec3 place, const Model& model, Object& flow, float seconds) {
    Object& deposit = add_model(parent, "Deposit", {.at = place, .scale = Vec3(0)}, model).hide();
    when_shown(flow, [&deposit, seconds] { resize(deposit.show(), Vec3(1), seconds, Ease::OutSine, .6f); });
}

void sound_on_press(Object& object, AudioSource& sound) { object.add<PressSound>().sound = sound; }

void wire_switch(const Pizzeria& pizzeria, TwoPressSwitch& button, const PowerSwitch& look, std::string name) {
    wire_faces(button, look);
    button.canIgniteOn = false;
    look.object.name = std::move(name);
    look.object.add<SphereCollider>(look.radius * 1.6f);
    sound_on_press(look.object, pizzeria.sounds._BtnButtonTap);
}

bool is_camera_still(const MANAGER_PizzaMaking& manager) { return !is_tweening(manager.anchorCamera); }
