/*
 * Spawns, moves and retires particles. On each step `on_settled` moves the living ones, gives back
 * some of the allowance of `emit` and then runs the recipe's cycle, so what the cycle spawns is
 * first moved on the next step. `play` starts that cycle and `emit` adds particles outside it;
 * both end in `spawn`, which holds the cap.
 */
#include "engine/render/particle_system.h"

#include "engine/core/world.h"

namespace {

// `emit` may use this share of the cap at once, and the rest over a particle's life.
constexpr float kBurstShare = 0.25f;

// Hands each new system the next number as its seed, so that two with the same recipe do not start
// from the same one.
struct ParticleSeeds : System {
    std::uint64_t next = 1;
};

float pick(Random& random, Between between) { return random.real(between.low, between.high); }

// A direction within `spread` degrees of +z, all equally likely.
Vec3 within_cone(Random& random, float spread) {
    // Slices of equal height on a sphere have equal area, so an even z gives even directions,
    // where an even angle would crowd them round the axis. A spread of 60 takes z from 0.5 to 1,
    // and 180 covers the whole sphere.
    const float z = random.real(std::cos(glm::radians(spread)), 1);
    const float turn = random.real(0, kTau);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.f)), z};
}

Vec3 within_ball(Random& random) {
    const Vec3 direction = within_cone(random, 180);
    // Volume grows with the cube of the radius, so without the root the points would crowd the
    // centre. An even draw of 0.5 lands at about 0.79 of the radius.
    return direction * std::cbrt(random.real());
}

}  // namespace

void ParticleSystem::on_created() { random_ = Random(world().system<ParticleSeeds>().next++); }

void ParticleSystem::on_enabled() {
    // Otherwise a move made while this was off would be carried over to particles in one jump.
    last_position_ = object().position();
    if (recipe.plays_when_shown) play();
}

void ParticleSystem::on_disabled() {
    stop();
    clear();
}

void ParticleSystem::play() {
    // A call while it already plays lets the cycle run on.
    if (std::exchange(playing_, true)) return;
    cycle_time_ = 0;
    owed_ = 0;
}

void ParticleSystem::emit(int count) {
    if (!object().is_active()) return;
    if (particles_.empty()) {
        // An empty system takes the whole count, up to the cap. With a cap of 100, `emit(40)`
        // spawns 40 and uses up the allowance of 25, so another call right after it adds none.
        spent_ = 0;
    } else {
        count = std::min<int>(count, recipe.cap * kBurstShare - spent_);
    }
    if (count <= 0) return;
    spent_ = std::min(spent_ + count, recipe.cap * kBurstShare);
    spawn(count);
}

void ParticleSystem::on_settled() {
    const float elapsed = frame_time();
    if (elapsed <= 0) return;
    move_particles(elapsed);
    // Gives back the other three quarters of the cap over the longest life: a cap of 100 and a
    // life of up to 2 seconds return 37.5 a second.
    spent_ = std::max(spent_ - elapsed * recipe.cap * (1 - kBurstShare) / recipe.life.high, 0.f);
    if (playing_) run_cycle(elapsed);
}

void ParticleSystem::move_particles(float elapsed) {
    const Vec3 position = object().position();
    const Vec3 carried = recipe.follows_object ? position - last_position_ : Vec3(0);
    last_position_ = position;
    // Held at 0, since a drag of 5 over a step of 0.3 would give -0.5 and send the particle
    // backwards.
    const float kept_speed = std::max(1 - recipe.drag * elapsed, 0.f);
    const float fall = recipe.gravity * recipe.scale * elapsed;
    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.velocity = particle.velocity * kept_speed - kUp * fall;
        // `carried` moves the particle along with the object without adding to its velocity, so it
        // does not build up or leave a trail.
        particle.position += particle.velocity * elapsed + carried;
        particle.angle += particle.spin * elapsed;
        // Only a falling particle lands, so one thrown up from below this height can rise through
        // it. Those that settle lie there for the rest of their life; the others are given their
        // full age and go at the end of this step.
        if (recipe.kill_height && particle.position.y <= *recipe.kill_height && particle.velocity.y < 0) {
            particle.position.y = *recipe.kill_height;
            particle.velocity = Vec3(0);
            particle.spin = 0;
            if (!recipe.settles) particle.age = particle.life;
        }
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::run_cycle(float elapsed) {
    const float start = std::exchange(cycle_time_, cycle_time_ + elapsed);
    if (emission) {
        for (const ParticleRecipe::Burst& burst : recipe.bursts) {
            // The window includes its start but not its end, so a burst on the border between two
            // steps fires once, and one at time 0 fires on the first step.
            if (burst.time >= start && burst.time < cycle_time_) spawn(burst.count);
        }
        owed_ += recipe.rate * elapsed;
        // Whole particles are spawned and the fraction is kept: at 0.8 a step, the first step
        // gives none and the second gives one and keeps 0.6. Without that, a slow rate would never
        // spawn any.
        const int due = owed_;
        owed_ -= due;
        spawn(due);
    }
    if (cycle_time_ >= recipe.duration) {
        cycle_time_ = 0;
        // Ending the cycle stops new particles only; those alive go on moving until their life is
        // over.
        playing_ = recipe.loops;
    }
}

void ParticleSystem::spawn(int count) {
    // The room left can be zero or less, which the next line catches.
    count = std::min<int>(count, recipe.cap - std::ssize(particles_));
    if (count <= 0) return;
    const Vec3 origin = object().position();
    const Quat turn = object().rotation();
    // Aiming in the world frees only the heading from the object's rotation; the area in which
    // particles start still turns with it.
    const Quat aim = look_rotation(recipe.aims_in_world ? recipe.direction : turn * recipe.direction);
    for (int i = 0; i < count; ++i) {
        const Vec3 heading = aim * within_cone(random_, recipe.spread);
        // Life is kept above zero because the curves divide age by it.
        Particle particle{
            .position = origin + turn * (within_ball(random_) * recipe.area * recipe.scale),
            .velocity = heading * (pick(random_, recipe.speed) * recipe.scale),
            .color = recipe.colors.empty() ? Color(1) : recipe.colors[random_.integer(0, recipe.colors.size())],
            .size = pick(random_, recipe.size) * recipe.scale,
            .angle = pick(random_, recipe.angle),
            .spin = pick(random_, recipe.spin),
            .age = 0,
            .life = std::max(pick(random_, recipe.life), 0.001f),
        };
        // Spread over the step, or a fast stream would come out in bands.
        particle.position += particle.velocity * (frame_time() * i / count);
        particles_.push_back(particle);
    }
}
