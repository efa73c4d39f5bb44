/*
 * Builds the sprinkling step: a side bar whose first items drop solid pieces with physics and
 * whose other items start showers of fine particles. A tap reaches the dropper or the showers by
 * the item's index, so pictures, templates and handlers must keep the same order. The pieces fall
 * from a shaker above the apples onto invisible colliders, and Settling freezes them where they
 * stick or stop. A shared count of taps leads the hints along the bar and then to the tick.
 */
#include "content/props/food/sweets.h"
#include "content/props/ui/buttons.h"
#include "content/props/ui/side_bar.h"
#include "content/scenes/candy/sweet_shop.h"
#include "engine/physics/rigid_body.h"
#include "games/candy/sprinkles.h"

namespace {

// Items below this number are solid pieces, and the rest are kinds of shower, numbered from 0
// again after subtracting it.
constexpr int kTumblingKinds = 3;
constexpr int kColors = 6;
constexpr float kPieceSize = .17f;
constexpr float kShakerHeight = 2.1f;
constexpr float kAppleRadius = .52f;
constexpr Vec3 kAppleMiddle{0, .45f, 0};

// Candy is sticky: most pieces that roll over an apple stay on it. Wherever one stops, it stops costing anything.
struct Settling : Component {
    float grip = 0;  // how long it rolls on an apple before it sticks

    void on_update() override {
        auto& body = object().require<RigidBody>();
        const Vec3 at = object().position() - kPlatePlace;
        const bool on_apple = std::ranges::any_of(kPlatedApples, [at](Vec3 apple) {
            // A quarter of the piece's size is allowed beyond the skin, so a centre within .5625
            // of the apple's middle counts as touching.
            return glm::distance(at, apple + kAppleMiddle) < kAppleRadius + kPieceSize * .25f;
        });
        // Time on an apple adds up over separate touches, as grip is not restored when the piece
        // rolls off.
        if (on_apple) grip -= frame_time();
        age_ += frame_time();
        // A piece that has just been released may also be slow, so being at rest does not count
        // during the first second and a half.
        const bool at_rest = age_ > 1.5f && glm::length(body.velocity) < .05f;
        // Grip must fall below zero, not just reach it: a piece given 0 still keeps moving until
        // it touches an apple.
        if (grip >= 0 && !at_rest && age_ < 5) return;
        body.disable();
        object().require<Collider>().disable();
        disable();
    }

private:
    float age_ = 0;
};

// About 1 across, and centred.
Model piece_shape(int kind, Tint color) {
    if (kind == 0) return Model().add(capsule(.19f, 1.1f, 5), at().roll(90), glossy(color));
    const Outline outline = kind == 1 ? star_outline(.55f) : heart_outline(.5f);
    Outline coarse;
    // Thins the outline to make a cheaper mesh: 40 points of a star give a step of 4 and leave 10.
    // The minimum of 1 keeps the loop moving when the outline has fewer points than the divisor.
    for (size_t i = 0; i < outline.size(); i += std::max<size_t>(1, outline.size() / (kind == 1 ? 10 : 12)))
        coarse.push_back(outline[i]);
    return Model().add(cushion(coarse, .36f, 3), at().pitch(90), glossy(color));
}

Template piece_template(int kind) {
    std::vector<SharedModel> colors;
    for (int i = 0; i < kColors; ++i) colors.push_back(piece_shape(kind, candy_color(i)));
    // The six coloured models are built once and shared by the pieces. The counter and the dice
    // live inside the lambda, which is why it is mutable, and each kind runs through its own
    // colours and throws.
    return [=, made = 0, dice = Dice(kind + 1)](Object& parent) mutable -> Object& {
        Object& piece = add_model(parent, "Sprinkle", {}, colors[made++ % kColors]);
        piece.add<BoxCollider>(kind == 0 ? Vec3(1.1f, .36f, .36f) : Vec3(.8f, .3f, .8f));
        auto& body = piece.add<RigidBody>();
        body.bounce = .15f;
        body.angular_drag = .8f;
        body.velocity = {dice.spread(.5f), 0, dice.spread(.4f)};
        // The counter has already been raised here, so pieces 4, 8, 12 and so on get 9 seconds.
        // That is beyond the age limit of 5, so they do not stick and can roll off the apple.
        piece.add<Settling>().grip = made % 4 ? dice(0, .04f) : 9;
        return piece;
    };
}

Object& add_landing_ground(Object& root) {
    Object& ground = root.add_child("SprinkleGround", {kPlatePlace}).hide();
    ground.add<PhysicsSettings>().scale = 1.5f / kPieceSize;
    // One unit thick and centred half a unit down, so that its upper face lies at the plate's
    // level.
    ground.add_child("Table").add<BoxCollider>(Vec3(16, 1, 10), kUp * -.5f);
    // Two crossed squares stand in for the round plate. Each side lies .725 of the radius from the
    // middle and each corner about 1.025, so the corners of one fill the gaps beside the other.
    for (int turn : {0, 45}) {
        const float side = kPlatterRadius * 1.45f;
        ground.add_child("PlateFloor", {.angles = kUp * float(turn)})
            .add<BoxCollider>(Vec3(side, 1, side), kUp * (kPlatterFloor - .5f));
    }
    for (Vec3 apple : kPlatedApples)
        ground.add_child("AppleSkin", {apple + kAppleMiddle}).add<SphereCollider>(kAppleRadius);
    return ground;
}

SprinkleMeshParticle& add_tumbling(Object& ground) {
    // Goes from apple to apple, a little in front of the stick.
    Object& shaker = ground.add_child("Shaker");
    every_step(ground, [&] {
        // Each child added to the ground moves the shaker on by one apple. The fixed children
        // count too, so adding another changes which apple comes first.
        shaker.set_local_position(kPlatedApples[ground.children().size() % 3] + Vec3(0, kShakerHeight, -.12f));
    });
    auto& dropper = shaker.add<SprinkleMeshParticle>();
    for (int kind = 0; kind < kTumblingKinds; ++kind) dropper.meshPrefab.push_back(piece_template(kind));
    dropper.parent = shaker;
    dropper.sprinkleCollider = ground;
    dropper.scale = Vec3(kPieceSize);
    dropper.delay = .08f;
    return dropper;
}

// The fine sprinkles of each of the nine particle systems, about 1 across.
Model grain(int system) {
    constexpr Tint kTints[] = {0xFF5C8A, 0xFFFFFF, 0x8A4A2C, 0xFFE9C9, 0xFFC933,
                               0x4CC9F0, 0x7ADB6A, 0xB48CFF, 0xFF9A4D};
    if (system == 2 || system == 3) return {capsule(.22f, 1.4f, 4), kTints[system]};
    return {system == 5 ? ball(.55f, 4) : ball(.42f, 6), glossy(kTints[system])};
}

// One emitter holds the systems, and each gets the grain of its own number, so the order of kTints
// decides how a shower looks. They do not play on being shown, since the ground appears before a
// shower has been chosen.
SprinkleParticle& add_showers(Object& ground) {
    Object& showers = ground.add_child("Showers", {kUp * (kShakerHeight + .3f)});
    auto& emitter = showers.add<SprinkleParticle>();
    for (size_t i = 0; i < emitter._particleSystem.size(); ++i) {
        emitter._particleSystem[i] = add_particles(showers, {0, 0, -.25f},
                                                   {.plays_when_shown = false,
                                                    .cap = 100,
                                                    .life = 60,
                                                    .area = {1.5f, .3f, 1.35f},
                                                    .direction = -kUp,
                                                    .speed = {0, 1.5f},
                                                    .gravity = 6,
                                                    .kill_height = kPlatterFloor + .04f,
                                                    .settles = true,
                                                    .mesh = share(grain(i).merged()),
                                                    .size = {.1f, .13f},
                                                    .angle = {0, 360},
                                                    .spin = {-400, 400}});
    }
    return emitter;
}

// Uses the same shapes and colours that fall in play, so a button shows what it drops. The coarse
// pieces need just 5 to fill the picture, the fine grains 14.
TexturePtr sample_picture(int item) {
    const auto sample = [item] {
        Model m;
        const int count = item < kTumblingKinds ? 5 : 14;
        for (int i = 0; i < count; ++i) {
            const Place place = at(sunflower(i, count, item < kTumblingKinds ? 1.15f : 2)).turn(i * 77);
            if (item < kTumblingKinds) {
                m.add(piece_shape(item, candy_color(i)), place);
            } else {
                const SprinkleParticle::Kind& kind = SprinkleParticle::kKinds[item - kTumblingKinds];
                // Takes the kind's systems in turn: one that starts at system 4 and has two of
                // them would show 4, 5, 4, 5.
                m.add(grain(kind.first_system + i % kind.systems), place.roll(80));
            }
        }
        return m;
    };
    return portrait(160, sample, {70, 0, 0});
}

}  // namespace

void add_sprinkle_bar(const SweetShop& shop) {
    MANAGER_HalloweenCandy& manager = shop.manager;
    // The ground comes first because the shaker and the showers are its children, and so are
    // hidden and shown with it.
    manager.sprinkleCollider = add_landing_ground(shop.root);
    SprinkleMeshParticle& dropper = add_tumbling(manager.sprinkleCollider);
    SprinkleParticle& showers = add_showers(manager.sprinkleCollider);

    std::vector<TexturePtr> pictures;
    for (size_t i = 0; i < kTumblingKinds + SprinkleParticle::kKinds.size(); ++i) pictures.push_back(sample_picture(i));
    const SideBar bar =
        add_side_bar(shop.ui.canvas, "Sprinkles", pictures, {.edge = SideBarLook::Edge::Left, .tone = palette::kLilac});
    manager.sprinkleBar = bar.object.hide();

    // Shared by the handlers and the hints, which go on using it after this function has returned.
    const auto taps = std::make_shared<int>(0);
    for (int i = 0; i < std::ssize(bar.items); ++i) {
        EventList<>& on_down = bar.items[i].events.on_down;
        // The pieces rattle out of their shaker; the fine showers fall without a sound.
        if (i < kTumblingKinds) {
            on_down.add(dropper, &SprinkleMeshParticle::InstantiateSprinkle, i);
        } else {
            on_down.add(showers, &SprinkleParticle::InstantiateParticle, i - kTumblingKinds);
        }
        on_down.add([taps] { ++*taps; });
    }

    // The tick takes the place of the one before it, so it waits out a double tap.
    constexpr int kTapsShown = 4;
    Button& done = add_corner_button(shop.ui.canvas, "SprinklesDone", Icon::Tick, Anchor::kBottomRight);
    done.on_click.add(manager, &MANAGER_HalloweenCandy::SprinkleDoneButton);
    manager.sprinkleDoneBtn = done.object().hide();
    // Takes the object itself rather than bar, a local that is gone by the time this runs.
    every_step(done.object(), [&done, &side = bar.object] { done.interactable = !is_tweening(side); });
    for (int i = 0; i < kTapsShown; ++i) {
        hint_tap(shop.ui.hints, bar.items[i].object).shown_while([=, &done] {
            // Hint i shows after exactly i taps on whichever items: none points to item 0, three
            // to item 3, the first shower. From the fourth tap on, the tick has the hint.
            return *taps == i && done.object().is_shown() && done.interactable;
        });
    }
    hint_tap(shop.ui.hints, done.object()).shown_while([taps] { return *taps >= kTapsShown; });
}
