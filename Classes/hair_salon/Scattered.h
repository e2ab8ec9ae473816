#pragma once

#include "app/Prelude.h"

#include <utility>

namespace velvetine {

/// A sprite for one dab of a trail. A row of equal dabs would look knitted, so each draws its
/// picture turned by an angle that depends on its `serial` number. Its box stays upright.
template <class SpriteType> class Scattered final : public SpriteType {
public:
    Scattered(PicturePtr picture, int serial)
        : SpriteType(std::move(picture)), turn_(static_cast<float>(serial) * kGoldenAngle) {}

private:
    static constexpr float kGoldenAngle = 137.508f;

    void draw(Batcher& batcher, const Transform& transform) const override {
        const Vec2 centre = this->size() / 2;
        SpriteType::draw(batcher, transform * Transform::placing(centre, turn_, {1, 1}, centre));
    }

    float turn_;
};

} // namespace velvetine
