#pragma once

#include "engine/particle/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace veltrow {

class Texture;

/// Emits the particles that a .plist file describes, from its first step in the scene on. When the last one
/// has died it stays in the tree, but costs nothing.
class ParticleSystem : public Node {
public:
    ParticleSystem() = default;
    /// A missing or malformed file is logged and gives a system that is already finished.
    explicit ParticleSystem(std::string_view file);

    const std::string& file() const { return file_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    bool isFinished() const { return !settings_; }

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Affine& transform, float opacity) const override;

private:
    struct Particle {
        /// Where the emitter was in the world when it gave birth.
        Vec2 birthplace;
        /// From the birthplace, in the emitter's units.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float radial = 0;
        float tangential = 0;
        float width = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void begin();
    void simulate(float seconds);
    void moveParticles(float seconds);
    void emit(int count);
    void finish();

    std::string file_;
    std::shared_ptr<const ParticleSettings> settings_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    bool hasBegun_ = false;
    float timeLeft_ = 0;
    /// The fraction of a particle that the rate still owes.
    float owed_ = 0;
};

} // namespace veltrow
