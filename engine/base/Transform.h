#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// An affine map of the plane, given by where it puts the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// A turn clockwise, by its sine and cosine.
    struct Turn {
        float sine = 0;
        float cosine = 1;

        static Turn of(float degrees);
    };

    /// Scales and turns (clockwise) about `pivot`, and puts the pivot at `position`.
    static Transform placing(Vec2 position, float degrees, Vec2 scale, Vec2 pivot = {});
    static Transform placing(Vec2 position, Turn turn, Vec2 scale, Vec2 pivot = {});

    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    /// The point that maps to `point`, or kNowhere if the map is flat.
    Vec2 unapply(Vec2 point) const;

    /// The upright box round the mapped rectangle. A flat map gives a box of no width or no height,
    /// which still meets whatever holds it, edges included.
    Rect bounds(const Rect& rect) const;

    /// Whether it squashes the plane to a line or a point, as a scale of 0 does.
    bool isFlat() const;

    bool operator==(const Transform&) const = default;
};

} // namespace engine
