/*
 * Reads a particle file into settings in three groups: what is emitted and when, how it moves, and
 * how it looks. Each group checks its own limits after reading, so the simulation and drawing can
 * divide by a lifetime and run the warm-up without checks of their own.
 */
#include "engine/particle/ParticleSettings.h"

#include "engine/files/Fields.h"
#include "engine/files/PropertyList.h"

#include <algorithm>

namespace veltrow {
namespace {

// In seconds. The warm-up runs within a single update, in steps of a twentieth of a second, so
// this allows 1200 steps at most.
constexpr float kLongestWarmUp = 60;

void readRange(const Value& file, std::string_view key, ParticleSettings::Range& range) {
    // The pair starts with the range's present ends, so they survive if the read leaves it
    // untouched.
    Vec2 ends{range.low, range.high};
    readOptional(file, key, ends);
    range = {ends.x, ends.y};
}

void readEmission(const Value& file, ParticleSettings& settings) {
    readOptional(file, "burst", settings.burst);
    readOptional(file, "rate", settings.rate);
    readOptional(file, "duration", settings.duration);
    readOptional(file, "warmUp", settings.warmUp);
    readRange(file, "life", settings.life);
    // The rate needs no upper limit here, because `ParticleSystem::emit` stops at `kMaxParticles`
    // however many are due.
    require(settings.burst >= 0 && settings.burst <= ParticleSettings::kMaxParticles && settings.rate >= 0,
            "the number of particles is out of range");
    require(settings.warmUp >= 0 && settings.warmUp <= kLongestWarmUp, "the warm-up is out of range");
    // Drawing divides age by life, and a newborn has age 0, so a life of 0 would give 0 / 0. A
    // life is picked between the two ends, so both must be positive.
    require(settings.life.low > 0 && settings.life.high > 0, "particles have no time to live");
}

void readMotion(const Value& file, ParticleSettings& settings) {
    readOptional(file, "follow", settings.followsEmitter);
    readOptional(file, "area", settings.area);
    readRange(file, "radius", settings.radius);
    readRange(file, "angle", settings.angle);
    readRange(file, "speed", settings.speed);
    readOptional(file, "gravity", settings.gravity);
    readOptional(file, "drag", settings.drag);
    readRange(file, "radial", settings.radial);
    readRange(file, "tangential", settings.tangential);
    // The speed kept in a step is exp(-drag * seconds); a negative drag would make it more than 1
    // and particles would race away.
    require(settings.drag >= 0, "the drag is negative");
}

void readLook(const Value& file, ParticleSettings& settings) {
    readValue(file["picture"], settings.picture);
    readOptional(file, "additive", settings.isAdditive);
    readRange(file, "size", settings.size);
    readOptional(file, "growth", settings.growth);
    readRange(file, "rotation", settings.rotation);
    readRange(file, "spin", settings.spin);
    readOptional(file, "colours", settings.colors);
    readOptional(file, "opacity", settings.opacity);
    // Checking the extremes is enough, since values blended between two points of the curve stay
    // between them. `minmax` needs at least one value.
    const auto [faintest, strongest] = std::ranges::minmax(settings.opacity);
    require(faintest >= 0 && strongest <= kWhite.a, "an opacity is out of range");
}

} // namespace

ParticleSettings ParticleSettings::parse(const std::string& bytes) {
    const Value file = parsePropertyList(bytes);
    ParticleSettings settings;
    readEmission(file, settings);
    readMotion(file, settings);
    readLook(file, settings);
    return settings;
}

} // namespace veltrow
