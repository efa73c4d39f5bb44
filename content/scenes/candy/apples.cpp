// The tray of apples, and the pliers that pull their stems.
#include "content/props/drop_zone.h"
#include "content/props/food/bakes.h"
#include "content/props/food/fruit.h"
#include "content/props/kitchen/cookware.h"
#include "content/props/kitchen/pliers.h"
#include "content/scenes/candy/sweet_shop.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "games/candy/stem_remover.h"

namespace {

// Set on the stalks and looked for by the pliers, which must agree on it.
constexpr const char* kStemTag = "Stem";
constexpr float kSpacing = 1.25f;
constexpr float kTrayTop = .12f;
constexpr float kStemFoot = .84f;
constexpr Vec3 kTrayAtHand{.75f, 0, -1.1f};
constexpr float kClearHeight = 1.1f;  // of the other apples and the pots' rims

// The first coat shows as a band above the second.
Model twice_dipped(const CandyRecipe& recipe) {
    Model m = apple(1, recipe.skin).add(candy_coat(1, recipe.second_coat));
    // The first coat is made narrower and taller than the second, so it hides beneath it at the
    // sides and comes out at the top.
    m.add(candy_coat(1, recipe.first_coat), at().scale(.975f, 1.045f, .975f));
    for (float side : {-1, 1}) {
        // Two hearts lying on their sides, mirrored about the middle, form a bow, and the ball is
        // its knot.
        m.add(cushion(heart_outline(.11f), .08f), at(side * .13f, 1.16f, -.06f).roll(side * -90), {recipe.bow, .5f});
    }
    return m.add(ball(.055f), at(0, 1.16f, -.08f), {recipe.bow, .5f});
}

AppleFaceChange& add_faces(const SweetShop& shop, Object& look, const std::vector<SharedModel>& faces) {
    auto& changer = look.add_child("Faces").add<AppleFaceChange>();
    changer.manager = shop.manager.object();
    changer.methodToCall = "FaceAssignedCount";
    // An empty child takes place 0 and stands for no face yet, so picture i is found at i + 1.
    changer.faces.push_back(changer.object().add_child("NoFace"));
    for (const SharedModel& model : faces) {
        Object& face = add_model(changer.object(), "Face", {}, model).hide();
        // The scale is set back to 1 before the punch; otherwise a change of face during an
        // earlier punch would start from a distorted size.
        when_shown(face, [&look] { punch_scale(look.set_local_scale(1), Vec3(.15f), {.time = .5f}); });
        changer.faces.push_back(face);
    }
    return changer;
}

// Between its place and the middle of a pot, the apple that is seen flies high enough to clear everything.
void fly_clear(AppleCollider& apple, Object& look, const Object& tray) {
    // Only the look is raised. The object keeps its own position, so the body, the collider and
    // the distances measured here are not disturbed by the lift.
    every_step(apple.object(), [&] {
        const Object& object = apple.object();
        const Vec3 at = object.position();
        // An apple that has left its group for another parent is taken to be over a pot, and its
        // landing place is then measured in that parent.
        const bool dipping = !apple.appleParent.is(*object.parent());
        const Vec3 landing =
            dipping ? object.parent()->to_world(AppleCollider::kInPot) : tray.to_world(apple.returningPos);
        // The clearance falls to nothing near the landing place, so the apple comes down onto it.
        // It applies while the group still belongs to the tray.
        const float clear =
            apple.appleParent->parent() == &tray ? kClearHeight * ramp(.05f, .6f, std::abs(at.x - landing.x)) : 0;
        // Adds just what the object lacks: at a height of .12 with full clearance the look rises
        // by .98, and above 1.1 it is not lifted at all.
        look.set_local_position(kUp * std::max(0.f, clear - at.y));
    });
}

void add_stem(Object& apple) {
    Object& stem = add_model(apple, "Stem", {kUp * kStemFoot}, apple_stalk(.45f));
    stem.tag = kStemTag;
    // The zone is much taller and deeper than the stalk, so the pliers need not hit it exactly. It
    // stays narrow in x, well under the 1.25 between apples, so that neighbouring zones do not
    // overlap.
    make_drop_zone(stem, Vec3(.3f, 3.4f, 3.5f), kUp * .9f);
}

// The hand points at the first apple that has yet to be dipped.
void add_dip_hints(const SweetShop& shop) {
    std::vector<Ref<AppleCollider>> earlier;
    for (AppleCollider& apple : shop.manager.appleCollider) {
        // The list is copied into the condition before this apple joins it. The third hint thus
        // knows the first two apples and waits until neither can move.
        hint_drag(shop.ui.hints, {apple.object(), kUp * .5f}, kDippingPlace + kUp).shown_while([&apple, earlier] {
            const bool is_next = std::ranges::none_of(earlier, [](const auto& other) { return other->canMove; });
            return is_next && apple.canMove && !MANAGER_HalloweenCandy::isAppleServing;
        });
        earlier.push_back(apple);
    }
}

}  // namespace

void add_apple_tray(const SweetShop& shop) {
    MANAGER_HalloweenCandy& manager = shop.manager;
    const CandyRecipe& recipe = shop.recipe;
    Object& tray =
        add_standing(shop.root, "AppleTray", {{9, 0, kTrayAtHand.z}}, chopping_board({4, kTrayTop, 1.5f}, 0xFFF3DC));
    manager.appleTray = tray;
    manager.appleTrayStartPos = shop.add_marker({kTrayAtHand});
    manager.appleTrayStickPos = shop.add_marker({kTrayAtHand + Vec3(-.15f, 0, -.15f)});
    manager.appleTrayDipPos = shop.add_marker({{1.4f, 0, -.1f}});

    auto& group = tray.add_child("Apples").add<AppleParent>();
    manager._appleParent = group;
    // Built once and shared by the three apples.
    const SharedModel plain = apple(1, recipe.skin), once = apple(1, recipe.skin).add(candy_coat(1, recipe.first_coat));
    const SharedModel twice = twice_dipped(recipe);
    std::vector<SharedModel> faces;
    for (const TexturePtr& face : shop.faces) faces.push_back(candy_face(1, face));

    for (int i = 0; i < 3; ++i) {
        Object& object = group.object().add_child("Apple" + std::to_string(i), {{(i - 1) * kSpacing, kTrayTop, 0}});
        object.tag = kAppleTag;
        add_kinematic_body(object);
        add_stem(object);
        // What is seen hangs below the object that moves, so fly_clear and the punch of a new face
        // can shift and scale it without touching the collider.
        Object& look = object.add_child("Model");
        look.add<BlobShadow>(.7f);

        auto& apple = object.add<AppleCollider>();
        apple.manager = manager.object();
        apple.appleParent = group.object();
        // Measured in the group, yet fly_clear reads it in the tray's space. The two agree because
        // the group sits at the tray's origin without a turn.
        apple.returningPos = object.local_position();
        apple.yPos = kTrayTop + .08f;
        // A width of 1.2 at a spacing of 1.25 leaves a gap of .05 between neighbours. The box
        // starts disabled.
        apple._boxCollider = object.add<BoxCollider>(Vec3(kSpacing - .05f, 1.7f, 1), kUp * .75f);
        apple._boxCollider->as_trigger().disable();
        apple.baseApple = add_model(look, "Plain", {}, plain);
        apple.firstDipApple = add_model(look, "DippedOnce", {}, once).hide();
        apple.secondDipApple = add_model(look, "DippedTwice", {}, twice).hide();

        apple.straw = look.add_child("Stick", {kUp * 1.25f}).hide();
        apple.mr = apple.straw->add<MeshRenderer>(share(capsule(.06f, 1, 10)), make_material({.gloss = .6f}));
        // The stick drops in from 2.1 above the apple's foot to its resting place at 1.25,
        // overshooting slightly.
        when_shown(apple.straw, [&stick = *apple.straw] {
            move_from(stick, kUp * 2.1f, {.time = .4f, .ease = Ease::OutBack, .local = true});
        });
        // Only the running level's faces are built.
        apple._faceChangeCategory1 = apple._faceChangeCategory2 = apple._faceChangeCategory3 =
            add_faces(shop, look, faces);
        apple._appleFaceChange = apple._faceChangeCategory1;
        fly_clear(apple, look, tray);

        // Places are turned back by kPlatedAngles so that they come out as kPlatedApples under a
        // parent with that turn. Negating the angles undoes a turn about one axis, but in general
        // not one about several.
        const Quat unturn = from_euler(-AppleParent::kPlatedAngles);
        group.go.push_back(object);
        group.goPosRespectively.push_back(unturn * kPlatedApples[i]);
        // The three lists go together by index. A further 4, 10 and 16 degrees about the upright
        // axis keeps the apples from facing exactly the same way.
        group.goRotRespectively.push_back(-AppleParent::kPlatedAngles + kUp * (4.f + 6 * i));
        // The pliers, the bars and the hints go through this list, so it must be filled before
        // they are built, and its order is the order in which the hand points.
        manager.appleCollider.push_back(apple);
    }
    add_dip_hints(shop);
}

void add_stem_pliers(const SweetShop& shop) {
    constexpr float kLength = 1.55f;
    constexpr Vec3 kRest{-2, .27f, -1}, kHeldUp{-.2f, 2.1f, -1.2f}, kOffToTheLeft{-6, 0, 0};
    // The frame is shifted so that the fixed local place kStemHeldUp falls on kHeldUp.
    Object& frame = shop.root.add_child("PliersFrame", {kHeldUp - HC_StemRemover::kStemHeldUp});
    // The places handed to the pliers below are measured in the frame, so the resting place is
    // converted first.
    const Vec3 rest = frame.to_local(kRest);
    Object& object = frame.add_child("StemPliers", {rest + kOffToTheLeft, HC_StemRemover::kLevel}).hide();
    // Rolled toward the viewer, who would otherwise see them edge on.
    const PliersParts parts = add_pliers(object, {.angles = {0, 0, -38}},
                                         {kLength, HC_StemRemover::kJawsShut.x, HC_StemRemover::kJawsShut.y});
    // The pliers are built with their shut angles and then opened, which is how they wait for a
    // stem.
    parts.left_jaw.set_local_angles(kUp * HC_StemRemover::kJawsOpen.x);
    parts.right_jaw.set_local_angles(kUp * HC_StemRemover::kJawsOpen.y);
    auto& shadow = object.add<BlobShadow>();
    shadow.radius = {.5f, 1};
    shadow.ground = 0;
    add_kinematic_body(object);

    auto& pliers = object.add<HC_StemRemover>();
    pliers._manager = shop.manager.object();
    pliers.managerMethodToCall = "AllStemRemovedE";
    pliers.myParent = frame;
    pliers.returningPos = rest;
    pliers.moveAwayPos = rest + kOffToTheLeft;
    pliers.moveAwayRot = pliers.collideLocalRot = HC_StemRemover::kLevel;
    // The lift of .22 matches the distance by which the Bite is set below the jaws further down;
    // change one along with the other.
    pliers.collideLocalPos = {-parts.bite.z, .22f, 0};
    pliers.stemParent = object.add_child("Bite", {parts.bite - kUp * .22f});
    // One for each apple on the tray.
    pliers.totalCollideCount = 3;
    pliers.otherColliderTag = kStemTag;
    pliers.jointLeft = parts.left_jaw;
    pliers.jointRight = parts.right_jaw;
    pliers.boxCollider = object.add<BoxCollider>(Vec3(.9f, .9f, kLength), Vec3(0, 0, -.2f));
    pliers.boxCollider->as_trigger();
    shop.manager.stemRemover = object;

    std::vector<Ref<Object>> earlier;
    for (AppleCollider& apple : shop.manager.appleCollider) {
        Object& stem = *apple.object().find_child("Stem");
        // A Ref to a stem turns false once the stem is gone, so the hand moves on to the first one
        // that remains. It keeps away while the pliers are busy or still moving.
        hint_drag(shop.ui.hints, object, {stem, kUp * .2f}).shown_while([&, earlier] {
            const bool is_next = std::ranges::none_of(earlier, [](const auto& other) { return bool(other); });
            return is_next && pliers.canIntract && !pliers.isCollided && !is_tweening(object);
        });
        earlier.push_back(stem);
    }
    // The hand asks for a hold while the stem is being gripped and again once it can come off, but
    // not in between.
    hint_hold(shop.ui.hints, object).shown_while([&] {
        return pliers.isCollided && (!pliers.isStemPicked || pliers.canStemDetached) && !is_tweening(object);
    });
}
