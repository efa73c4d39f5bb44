/*
 * Sets up the looks of a pour: a surface that rises in one vessel, contents that drain out of
 * another, and a stream that thins and stops.
 */
#include "content/props/pouring.h"

#include "content/art/attach.h"
#include "content/props/staging.h"
#include "engine/animation/clip_player.h"

Object& add_rising_fill(Object& vessel, std::string name, const Model& top, FillLevel from, FillLevel to,
                        float seconds) {
    Object& fill = vessel.add_child(std::move(name)).hide();
    Object& surface = add_model(fill, "Surface", {}, top);
    Clip rise("Rise", seconds);
    rise.position(surface, {{0, kUp * from.y}, {seconds, kUp * to.y, Ease::OutSine}});
    rise.scale(surface, {{0, Vec3(0)}, {seconds * .15f, Vec3(from.radius)}, {seconds, Vec3(to.radius), Ease::OutSine}});
    fill.add<ClipPlayer>().add(std::move(rise)).plays_when_shown = true;
    return fill;
}

Object& add_draining(Object& vessel, std::string name, const Model& contents, Vec3 lip) {
    Object& amount = vessel.add_child(std::move(name));
    Object& look = add_model(vessel, "Contents", {}, contents);
    // Runs on the vessel, since a step on the look itself would stop once that is hidden and could
    // not show it again.
    every_step(vessel, [&amount, &look, lip] {
        const float left = amount.local_scale().x;
        const bool draining = amount.local_position() != Vec3(0);
        look.set_active(amount.is_shown()).set_local_scale(left);
        // Together with the scale this shrinks the contents about the lip: at a scale of .25 their
        // origin is three quarters of the way there.
        look.set_local_position(draining ? lip * (1 - left) : Vec3(0));
    });
    return amount;
}

ClipPlayer& add_drying_up(PouringStream& stream) {
    Clip dry("Take 0010", .5f);
    // The keys start from the radius at the time of this call, so set it first.
    dry.field(stream, stream.radius, {{0, stream.radius}, {.5f, stream.radius * .15f}});
    dry.call(.5f, [&stream] { stream.disable(); });
    return stream.object().add<ClipPlayer>().add(std::move(dry));
}
