/*
 * Simulates particles and draws each as a textured quad. The first update releases the burst and
 * runs the warm-up; every update then moves the particles, removes the dead and emits what the
 * rate owes. Once none live and none can follow, `finish` stops the updates and lets go of
 * settings and texture. Living particles therefore imply that both are held, which `draw` relies
 * on.
 */
#include "engine/particle/ParticleSystem.h"

#include "engine/files/ParsedFiles.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

namespace veltrow {
namespace {

constexpr float kWarmUpStep = 1.0f / 20;

/// Not `rand()`: how many sparks fly must not change which patient comes next.
std::minstd_rand& generator() {
    // All systems share this one sequence, which starts from the library's fixed default seed.
    static std::minstd_rand shared;
    return shared;
}

float pick(ParticleSettings::Range range) {
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(generator()));
}

// Blends between the two neighbouring values. For {1, 3, 2} at 0.75 the place is 1.5, halfway from
// 3 to 2, which gives 2.5. The limits keep progress 1 on the last value, and a curve of one value
// is constant.
float along(const ParticleSettings::Curve& curve, float progress) {
    const std::size_t last = curve.size() - 1;
    const float place = progress * static_cast<float>(last);
    const std::size_t before = std::min(static_cast<std::size_t>(place), last);
    return std::lerp(curve[before], curve[std::min(before + 1, last)], place - static_cast<float>(before));
}

} // namespace

ParticleSystem::ParticleSystem(std::string_view file)
    : file_(file), settings_(parsedFiles().get<ParticleSettings>(file)) {
    texture_ = settings_ ? textures().get(settings_->picture) : nullptr;
    if (texture_) {
        setUpdating(true);
    } else {
        finish();
    }
}

void ParticleSystem::update(float seconds) {
    // The start waits for the first update because `emit` records where the emitter is in the
    // world, which is not settled while the node is being constructed.
    if (!std::exchange(hasBegun_, true)) {
        begin();
    }
    simulate(seconds);
    // Without a rate nothing follows the burst, so even a system of endless duration ends with its
    // last particle.
    if (particles_.empty() && (timeLeft_ <= 0 || settings_->rate == 0)) {
        finish();
    }
}

void ParticleSystem::begin() {
    // Taking time from infinity leaves infinity, so an endless system needs no case of its own in
    // `simulate`.
    timeLeft_ = settings_->duration < 0 ? std::numeric_limits<float>::infinity() : settings_->duration;
    emit(settings_->burst);
    // Only whole steps are run: a warm-up of 0.12 s makes two. They use up the duration like any
    // other step.
    for (int steps = static_cast<int>(settings_->warmUp / kWarmUpStep); steps > 0; --steps) {
        simulate(kWarmUpStep);
    }
}

void ParticleSystem::simulate(float seconds) {
    // The living move before new ones are emitted, so a newborn is first drawn at age 0 in its
    // birth position. Removing the dead in between frees their places under the limit.
    moveParticles(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // Emission stops within the step in which the duration runs out: with 0.02 s left, a step of
    // 0.05 s emits for 0.02 s.
    const float emitting = std::min(seconds, timeLeft_);
    timeLeft_ -= emitting;
    owed_ += settings_->rate * emitting;
    const float due = std::floor(owed_);
    // Keeps only the fraction. At 50 a second and steps of 1/60 s, the first step owes 0.83 and
    // emits none; the second owes 1.67, emits one and keeps 0.67. Particles refused by the limit
    // are not owed again.
    owed_ -= due;
    emit(static_cast<int>(due));
}

void ParticleSystem::moveParticles(float seconds) {
    // The exponential makes drag independent of the step: two half steps keep as much speed as one
    // whole step.
    const float speedKept = std::exp(-settings_->drag * seconds);
    for (Particle& particle : particles_) {
        Vec2 acceleration = settings_->gravity;
        // A particle exactly at its origin has no outward direction, and dividing by its distance
        // would be a division by zero, so only gravity acts on it.
        if (const float reach = particle.position.length(); reach > 0) {
            const Vec2 outwards = particle.position / reach;
            acceleration += outwards * particle.radial + Vec2{-outwards.y, outwards.x} * particle.tangential;
        }
        particle.velocity = particle.velocity * speedKept + acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
}

void ParticleSystem::emit(int count) {
    const ParticleSettings& settings = *settings_;
    // With 1990 alive and 30 asked for, 10 are made; at the limit, none.
    for (count = std::min(count, ParticleSettings::kMaxParticles - particleCount()); count > 0; --count) {
        const float angle = radians(pick(settings.angle));
        // One heading serves both the radius and the speed, so a particle starts on the ring
        // around its spot in the area and flies straight out.
        const Vec2 heading{std::cos(angle), std::sin(angle)};
        const Vec2 inArea = settings.area.at({pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})});
        particles_.push_back({.birthplace = toWorld({}),
                              .position = inArea + heading * pick(settings.radius),
                              .velocity = heading * pick(settings.speed),
                              .life = pick(settings.life),
                              .radial = pick(settings.radial),
                              .tangential = pick(settings.tangential),
                              .width = pick(settings.size),
                              .rotation = pick(settings.rotation),
                              .spin = pick(settings.spin),
                              .color = settings.colors[generator()() % settings.colors.size()]});
    }
}

// Called only when no particles are left. Clearing the settings is also what makes `isFinished`
// true.
void ParticleSystem::finish() {
    setUpdating(false);
    settings_.reset();
    texture_.reset();
    particles_.shrink_to_fit();
}

void ParticleSystem::draw(DrawList& list, const Affine& transform, float opacity) const {
    if (particles_.empty()) {
        return;
    }
    // Birthplaces are kept in the world and `transform` starts from the emitter's own space, so
    // they are brought back into it first. Particles that do not follow thus stay behind when the
    // emitter moves.
    const Affine worldToOwn = toWorldTransform().inverse();
    const Rect box = Rect::around({}, texture_->size());
    const Blend blend = settings_->isAdditive ? Blend::Add : Blend::Normal;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        // A width of 32 on a picture 64 wide gives 0.5 at growth 1. Both axes share the scale,
        // which keeps the picture's proportions.
        const float scale = particle.width * along(settings_->growth, progress) / box.size().width;
        const Vec2 origin = settings_->followsEmitter ? Vec2{} : worldToOwn.apply(particle.birthplace);
        const Affine placed = Affine::placed(origin + particle.position, particle.rotation, {scale, scale});
        const Color color = particle.color.faded(opacity * along(settings_->opacity, progress) / kOpaque);
        list.addQuad(texture_.get(), transform * placed, box, DrawList::kWholePicture, color, blend);
    }
}

} // namespace veltrow
