/*
 * Builds the sieve over the bowl and the bag that fills it. Flour passes through two counters: the
 * bag raises `Poured`, the sieve raises `Sifted`, and a step run here turns both into the heaps
 * seen in the sieve and in the bowl. The sieve has to exist before the bag, which is given the
 * sieve's counter to fill.
 */
#include "content/props/food/fillings.h"
#include "content/props/kitchen/utensils.h"
#include "content/props/ui/motion.h"
#include "content/scenes/pizza/tools.h"
#include "engine/render/blob_shadow.h"
#include "games/pizza/flour.h"

namespace {

constexpr float kSieveRadius = 1.1f;
// The component shakes over five units; this frame keeps the sieve above the bowl, and lifts it out of the picture.
constexpr Vec3 kSieveFrame{.18f, 1.8f, 1};
constexpr float kSieveMiddle = (Collander::kLeftmost + Collander::kRightmost) / 2;
constexpr float kSieveResting = .62f, kSieveWorking = 1.65f;  // above the counter
// How far the heap's y scale has to climb: 360 steps of shaking.
constexpr float kFlourToSift = 54;
constexpr float kPouredFlour = 101 * .35f;
constexpr float kBagHeight = 2.1f;

// The components count in the scales of two unseen objects; the heaps that are seen follow them.
void add_heaps(Collander& sieve, Object& look, Object& mixture) {
    // The scale that counts as an empty bowl. It is a starting offset and not zero, so progress is
    // measured from here.
    const float empty = Collander::kFullHeap - kFlourToSift;
    Object& poured = look.add_child("Poured", {.scale = Vec3(0)});
    Object& sifted = mixture.add_child("Sifted", {.scale = {1, empty, 1}}).hide();
    sieve.collanderPowder = poured;
    sieve.bowlPowder = sifted;

    Model load(lathe({{0, 0}, {.52f, .12f}, {.85f, .45f}}, 20, 1), dull());
    Object& in_sieve = add_model(look, "Flour", {kUp * .05f}, load.add(powder_heap(.85f, .7f), at(0, .45f, 0)));
    Object& in_bowl = add_model(mixture, "FlourHeap", {kUp * .22f}, powder_heap(.85f, 1.05f));
    // `empty` is copied because it is a local that ends with this function; the objects caught by
    // reference live on in the scene.
    every_step(look, [&, empty] {
        const float done = std::clamp((sifted.local_scale().y - empty) / kFlourToSift, 0.f, 1.f);
        // Until sifting starts, the sieve shows what the bag has poured; from then on it holds
        // what the bowl lacks. After a climb of 27 out of 54 both are at .5, and each heap is
        // drawn at .71 of its size.
        const float held = sifted.is_shown() ? 1 - done : std::min(1.f, poured.local_scale().y / kPouredFlour);
        in_sieve.set_active(held > 0).set_local_scale(std::sqrt(held));
        in_bowl.set_active(done > 0).set_local_scale(std::sqrt(done));
    });
    // The bowl gets the heap that is seen, not the counter.
    sieve._manager->_bowl->powder = in_bowl;
}

Collander& add_sieve(const Pizzeria& pizzeria, Object& mixture) {
    const Vec3 working = kSiftingPlace + kUp * kSieveWorking, actual{kSieveMiddle, 0, 0};
    // Placed so that the middle of the sieve's travel falls right above the bowl. Squeezed to .18
    // in x, five units of shaking cover only .9 of the scene.
    Object& frame = pizzeria.root.add_child("SieveFrame", {.at = working - actual * kSieveFrame, .scale = kSieveFrame});
    // Starts low on the counter, about .57 below the working height in the frame's stretched
    // units.
    Object& object = frame.add_child("Sieve").set_position(kSiftingPlace + kUp * kSieveResting);
    Object& look = add_model(object, "Model", {.scale = 1.f / kSieveFrame}, sieve(kSieveRadius));

    auto& sieve = object.add<Collander>();
    sieve.disable();
    sieve._manager = pizzeria.manager;
    sieve.actualPos = actual;
    sieve.bowlGO = pizzeria.manager._bowl->object();
    // Divided by the frame's scale, like the model, so that the box keeps its intended size in the
    // scene.
    sieve._boxCollider = object.add<BoxCollider>(Vec3(3.6f, 1.6f, 2.3f) / kSieveFrame, Vec3(.6f, .4f, 0) / kSieveFrame);
    sieve._boxCollider->disable();
    ParticleRecipe powder = falling_powder(.6f, kPizzeriaTop + .4f);
    powder.plays_when_shown = false;
    sieve._particle = add_particles(look, Vec3(0), powder);
    add_heaps(sieve, look, mixture);

    hint_shake(pizzeria.ui.hints, {object, kUp * .5f}, {80, 0}).shown_while([&] {
        return sieve._boxCollider->is_enabled() && !sieve.fullyTransfered && !is_tweening(object);
    });
    return sieve;
}

Object& add_flour_bag(const Pizzeria& pizzeria, Collander& sieve) {
    constexpr float kTilt = 100;
    const Vec3 middle = kUp * kBagHeight / 2.f, spout{-.35f, .85f, 0};
    const Vec3 stands = kSiftingPlace + Vec3(3.2f, 0, -.5f) + middle;
    // An offset from where the bag stands, not a place, so the standing position has to be taken
    // off.
    const Vec3 rise = pouring_place(kSiftingPlace + Vec3(.1f, 2.75f, 0), spout, kTilt) - stands;

    Object& object = pizzeria.root.add_child("FlourBag", {stands}).hide();
    // Sits on the bag's object and not on the tipping look, so the place to hold does not move
    // with the model.
    object.add<SphereCollider>(1.25f);
    Object& look = add_tipping_look(object, FlourPowder::kTilt, kTilt, rise);
    add_standing(look, "Look", {-middle}, flour_bag(kBagHeight)).add<PopIn>();

    auto& bag = object.add<FlourPowder>();
    bag._manager = pizzeria.manager;
    bag.sugarPowderBowl = sieve.collanderPowder;
    ParticleRecipe powder = falling_powder(.33f, kPizzeriaTop + kSieveResting + .3f);
    powder.plays_when_shown = false;
    bag._particle = add_particles(look, spout, powder);
    // Flour runs only once the look has turned past 85 of its 100 degrees, so none falls while the
    // bag is still tipping or swinging back.
    every_step(look, [&] { bag._particle->emission = angle_between(0, look.angles().z) > kTilt * .85f; });
    hint_hold(pizzeria.ui.hints, object).shown_while([&bag] { return !bag.isDone && is_camera_still(bag._manager); });
    return object;
}

}  // namespace

void add_flour_station(const Pizzeria& pizzeria, Object& mixture) {
    Collander& sieve = add_sieve(pizzeria, mixture);
    pizzeria.manager._collander = sieve;
    pizzeria.manager.flourBag = add_flour_bag(pizzeria, sieve);
}
