#pragma once

#include "engine/base/Random.h"
#include "engine/particles/ParticleDefinition.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// An emitter of particles. Each particle belongs to the place in the window where it was born, so
/// moving or turning the emitter changes only the particles yet to come. Once it has stopped
/// emitting and its last particle has died, it costs nothing, and it stays with its parent unless
/// it was told to leave then, as a burst is.
class ParticleSystem : public Node {
public:
    /// A faulty definition has been reported, and gives a system that emits nothing.
    static std::shared_ptr<ParticleSystem> create(const std::string& definitionName);

    explicit ParticleSystem(const std::optional<ParticleDefinition>& definition);

    /// Ends the emission; the living particles finish their lives.
    void stopEmitting() { emitting_ = false; }
    /// Whether it leaves its parent when it is finished, even if it was stopped early.
    void setAutoRemove(bool autoRemove) { autoRemove_ = autoRemove; }

    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Transform birthplace; ///< From the emitter's space at that moment to the window's.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifespan = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void step();
    void emit();
    Particle newParticle(const Transform& birthplace);
    float roll(Spread spread);
    void draw(Batcher& batcher, const Transform& transform) const override;

    ParticleDefinition definition_;
    PicturePtr picture_;
    Random random_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0; ///< Particles that are due but not yet born.
    bool emitting_ = false;
    bool autoRemove_ = false;
};

} // namespace engine
