/*
 * Builds an animated chef from jointed models, and a still picture of one. `add_chef` makes the
 * skeleton first, because the eyes hang from its head and each move's clip is tied to its joints;
 * the animator then gets one clip per move. `chef_picture` instead merges the upper body into a
 * single model, using the same joint positions, so a change to how the joints hang together has to
 * be made in both `add_skeleton` and `bust`.
 */
#include "content/props/chef.h"

#include "content/art/attach.h"
#include "content/art/painter.h"
#include "content/props/chef/body.h"
#include "content/props/chef/moves.h"
#include "engine/animation/animator.h"
#include "presentation/iris_random_move.h"
#include "presentation/sprite_renderer_eye_blink.h"

using namespace chef;

namespace {

struct Limbs {
    Ref<Object> shoulder, elbow, leg;
};

struct Skeleton {
    Ref<Object> hips, torso, head;
    Limbs left, right;
};

// A flat lid of skin would not match the lit face, so the lids are lash lines and the eyes shrink away behind them.
// One lid blinks, and this keeps the other in step.
class Eyelids : public Component {
public:
    Ref<SpriteRenderer> leader, follower;
    Ref<Object> eyes;
    TexturePtr closed;

private:
    void on_settled() override {
        const bool blinking = leader->is_enabled();
        follower->sprite = leader->sprite;
        follower->set_enabled(blinking);
        // Open eyes keep their full height, the half-closed lash line halves them and the closed
        // one flattens them away. The sprite is compared with `closed` itself, so that must be the
        // very texture given to the blink.
        eyes->set_local_scale({1, !blinking ? 1 : leader->sprite == closed ? 0 : .5f, 1});
    }
};

TexturePtr lash_line(float ends, float middle) {
    // y grows downwards, so a `middle` smaller than `ends` arches the line: 28 and 14 put its
    // centre at 17.5, while 30 and 48 make it sag to 43.5.
    return paint(64, 64,
                 [=](Painter& p) { p.move_to(8, ends).curve_to(20, middle, 44, middle, 56, ends).stroke(kEyeInk, 8); });
}

void add_eyes(Object& head, ChefLook look) {
    Object& face = head.add_child("Face", {kFaceCentre});
    Object& irises = add_model(face, "Irises", {}, eyes(look));
    IrisRandomMove& glance = irises.add<IrisRandomMove>();
    glance.iris = irises;
    glance.positions = {Vec3(0), {.022, 0, -.005}, {-.022, 0, -.005}, {0, .015, 0}, Vec3(0)};
    glance.startDelay = 3;

    auto add_lid = [&](float side) -> SpriteRenderer& {
        Object& lid = face.add_child("Eye", eye_pose(side)).add_child("Eyelid", {{0, .04, -.085}});
        SpriteRenderer& sprite = lid.add<SpriteRenderer>(nullptr, .48f);
        // A disabled lid counts as an open eye, so the chef starts with both eyes open and no lash
        // line showing.
        sprite.disable();
        return sprite;
    };
    Eyelids& lids = face.add<Eyelids>();
    lids.leader = add_lid(-1);
    lids.follower = add_lid(1);
    lids.eyes = irises;
    SpriteRendererEyeBlink& blink = lids.leader->object().add<SpriteRendererEyeBlink>();
    blink.spriteEyeHalfClose = lash_line(28, 14);
    blink.spriteEyeFullClosed = lids.closed = lash_line(30, 48);
}

Skeleton add_skeleton(Object& rig, ChefLook look) {
    Skeleton joints;
    joints.hips = rig.add_child("Hips", {kHips});
    joints.torso = add_model(joints.hips, "Torso", {}, torso(look));
    joints.head = add_model(joints.torso, "Head", {kNeck}, head(look));
    const SharedModel arm = upper_arm(), trouser_leg = leg(look);
    for (float side : {-1, 1}) {
        const Vec3 flip(side, 1, 1);
        Limbs& limbs = side < 0 ? joints.left : joints.right;
        limbs.shoulder = add_model(joints.torso, "Arm", {kShoulder * flip, for_side(Arm().shoulder, side)}, arm);
        limbs.elbow = add_model(limbs.shoulder, "Forearm", {kElbow, for_side(Arm().elbow, side)}, forearm(look, side));
        // The legs hang from the hips but the arms and head from the torso, so leaning the body
        // leaves the legs alone.
        limbs.leg = add_model(joints.hips, "Leg", {kLegJoint * flip}, trouser_leg);
    }
    return joints;
}

Clip clip_of(const Move& move, const Skeleton& joints) {
    auto keys = [&](const std::function<Vec3(const Posture&)>& value) {
        Keys<Vec3> track;
        const size_t count = move.postures.size();
        // There is one key more than there are postures: the last repeats the first at the clip's
        // end, so the loop closes without a jump. Four postures over 2 seconds give keys at 0,
        // 0.5, 1, 1.5 and 2. A move needs at least one posture, as the count is a divisor.
        for (size_t i = 0; i <= count; i++)
            track.push_back({move.seconds * i / count, value(move.postures[i % count])});
        return track;
    };
    Clip clip(move.name, move.seconds);
    clip.looping().position(joints.hips, keys([](const Posture& p) { return kHips + p.shift; }));
    clip.angles(joints.torso, keys(&Posture::body)).angles(joints.head, keys(&Posture::head));
    for (float side : {-1, 1}) {
        const Limbs& limbs = side < 0 ? joints.left : joints.right;
        const auto arm = side < 0 ? &Posture::left : &Posture::right;
        const auto leg = side < 0 ? &Posture::left_leg : &Posture::right_leg;
        clip.angles(limbs.shoulder, keys([&](const Posture& p) { return for_side((p.*arm).shoulder, side); }));
        clip.angles(limbs.elbow, keys([&](const Posture& p) { return for_side((p.*arm).elbow, side); }));
        clip.angles(limbs.leg, keys([&](const Posture& p) { return for_side(p.*leg, side); }));
    }
    return clip;
}

Model bust(ChefLook look, const Posture& posture) {
    Model m = torso(look);
    const Place neck = Pose{kNeck, posture.head}.matrix();
    m.add(head(look), neck).add(eyes(look), neck.move(kFaceCentre));
    for (float side : {-1, 1}) {
        const Arm& arm = side < 0 ? posture.left : posture.right;
        const Place shoulder = Pose{kShoulder * Vec3(side, 1, 1), for_side(arm.shoulder, side)}.matrix();
        m.add(upper_arm(), shoulder)
            .add(forearm(look, side), shoulder * Pose{kElbow, for_side(arm.elbow, side)}.matrix());
    }
    // The body's angles are applied last and to everything, as the torso carries the head and arms
    // in the skeleton. The posture's shift and legs play no part here.
    return m.transform(Pose{.angles = posture.body}.matrix());
}

}  // namespace

ChefParts add_chef(Object& parent, const Pose& pose, float height, ChefLook look) {
    Object& object = parent.add_child("Chef", pose);
    // The scale sits on the rig, which leaves the outer object's pose as the caller gave it. A
    // height of twice kHeight doubles the whole skeleton.
    Object& rig = object.add_child("Rig", {.scale = Vec3(height / kHeight)});
    rig.add<BlobShadow>(1.35f);
    const Skeleton joints = add_skeleton(rig, look);
    add_eyes(joints.head, look);

    Animator& animator = object.add<Animator>();
    for (const Move& move : all_moves()) animator.add(clip_of(move, joints));
    animator.on_trigger("walking", "Walking").on_trigger("happy", "Excited");
    return {object, animator, joints.head};
}

TexturePtr chef_picture(ChefLook look, int size) {
    return portrait(size, [look] { return bust(look, waving()); }, {4, 0, 0});
}
