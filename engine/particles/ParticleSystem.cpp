#include "engine/particles/ParticleSystem.h"

#include "engine/Services.h"
#include "engine/base/Time.h"
#include "engine/render/Batcher.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr auto kStep = static_cast<float>(kFrameSeconds);

/// Rises from 0 to 1 as `value` goes from 0 to `span`.
float ramp(float value, float span) {
    return value >= span ? 1 : std::max(value, 0.0f) / span;
}

} // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& definitionName) {
    return std::make_shared<ParticleSystem>(ParticleDefinition::load(definitionName));
}

// It takes one number from the game's random source however many particles it makes, so that
// retuning an effect does not change the course of a replay.
ParticleSystem::ParticleSystem(const std::optional<ParticleDefinition>& definition)
    : random_(randomSource().next()) {
    if (definition) {
        definition_ = *definition;
        picture_ = textures().load(definition_.texture);
        owed_ = static_cast<float>(definition_.burst);
        emitting_ = true;
    }
    everyFrame(&ParticleSystem::step);
}

void ParticleSystem::step() {
    if (emitting_) {
        emit();
    }
    const float damping = std::exp(-definition_.drag * kStep);
    for (Particle& particle : particles_) {
        particle.age += kStep;
        particle.velocity = (particle.velocity + definition_.gravity * kStep) * damping;
        particle.position += particle.velocity * kStep;
        particle.rotation += particle.spin * kStep;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return !(particle.age < particle.lifespan); });

    if (!emitting_ && particles_.empty()) {
        particles_.shrink_to_fit();
        cancel(&ParticleSystem::step);
        if (autoRemove_) {
            removeFromParent();
        }
    }
}

void ParticleSystem::emit() {
    const Transform birthplace = worldTransform();
    const auto room = static_cast<float>(definition_.maxParticles - std::ssize(particles_));
    for (owed_ = std::min(owed_ + definition_.emissionRate * kStep, room); owed_ >= 1; owed_ -= 1) {
        particles_.push_back(newParticle(birthplace));
    }
    elapsed_ += kStep;
    emitting_ = definition_.duration < 0 || elapsed_ < definition_.duration;
}

ParticleSystem::Particle ParticleSystem::newParticle(const Transform& birthplace) {
    const float angle = roll(definition_.angle) / kDegreesPerRadian;
    const Vec2 velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(definition_.speed);
    const Vec2 start{roll({0, definition_.scatter.x}), roll({0, definition_.scatter.y})};
    // Born at some moment of the frame, so that a fast stream does not come in clumps.
    return {.birthplace = birthplace,
            .position = start - velocity * (kStep * random_.fraction()),
            .velocity = velocity,
            .lifespan = roll(definition_.lifespan),
            .size = roll(definition_.startSize),
            .rotation = roll(definition_.rotation),
            .spin = roll(definition_.spin),
            .color = definition_.colors[random_.next() % definition_.colors.size()]};
}

float ParticleSystem::roll(Spread spread) {
    return spread.mean + spread.variance * random_.between(-1, 1);
}

void ParticleSystem::draw(Batcher& batcher, const Transform& /*transform*/) const {
    if (particles_.empty()) {
        return;
    }
    // How far the ink reaches from the middle of the picture, which is where a particle is.
    const Vec2 middle = picture_->size / 2;
    float inkReach = 0;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        inkReach = std::max(inkReach,
                            distance(picture_->ink.origin + picture_->ink.size * corner, middle));
    }
    const Vec2 view = batcher.viewSize();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifespan;
        const float scale =
            particle.size * std::lerp(1.0f, definition_.endScale, life) / picture_->size.x;
        // One well out of view, as those of an emitter parked off the screen are, is left out
        // before its turn is worked out. The margin is far wider than any rounding.
        const Transform& birthplace = particle.birthplace;
        const Vec2 centre = birthplace.apply(particle.position);
        const float stretch = std::sqrt(
            birthplace.xAxis.x * birthplace.xAxis.x + birthplace.xAxis.y * birthplace.xAxis.y +
            birthplace.yAxis.x * birthplace.yAxis.x + birthplace.yAxis.y * birthplace.yAxis.y);
        const float reach = stretch * std::abs(scale) * inkReach * 1.01f + 1 +
                            (std::abs(centre.x) + std::abs(centre.y)) / 1000;
        if (centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > view.x ||
            centre.y - reach > view.y) {
            continue;
        }
        const float heading =
            definition_.alignToFlight
                ? std::atan2(particle.velocity.x, particle.velocity.y) * kDegreesPerRadian
                : 0;
        const float strength = definition_.opacity * ramp(life, definition_.fadeIn) *
                               ramp(1 - life, definition_.fadeOut);
        batcher.add(*picture_,
                    particle.birthplace * Transform::placing(particle.position,
                                                             heading + particle.rotation,
                                                             {scale, scale}, picture_->size / 2),
                    {.tint = particle.color,
                     .opacity = static_cast<int>(strength * kOpaque),
                     .glow = definition_.glow});
    }
}

} // namespace engine
