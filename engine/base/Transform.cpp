/*
 * Builds, combines and inverts affine maps, with glm doing the 2x2 matrix work. The matrix holds
 * only scale and turn, so each operation deals with the origin separately.
 */
#include "engine/base/Transform.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

glm::mat2 linearPart(const Transform& transform) {
    // glm fills a matrix column by column, so each axis becomes one column.
    return {transform.xAxis.x, transform.xAxis.y, transform.yAxis.x, transform.yAxis.y};
}

Vec2 toVec2(glm::vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace

Transform::Turn Transform::Turn::of(float degrees) {
    if (degrees == 0) {
        return {};
    }
    return {std::sin(degrees / kDegreesPerRadian), std::cos(degrees / kDegreesPerRadian)};
}

Transform Transform::placing(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    return placing(position, Turn::of(degrees), scale, pivot);
}

Transform Transform::placing(Vec2 position, Turn turn, Vec2 scale, Vec2 pivot) {
    // At 90 degrees the sine is 1 and the cosine 0, so the x axis points down: a clockwise turn
    // with y upwards.
    Transform result{
        Vec2{turn.cosine, -turn.sine} * scale.x, Vec2{turn.sine, turn.cosine} * scale.y, {}};
    // The origin is still zero here, so apply() gives where scale and turn alone take the pivot.
    // With pivot (10, 0), scale 2 and position (100, 50) that is (20, 0), and the origin becomes
    // (80, 50).
    result.origin = position - result.apply(pivot);
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    const glm::mat2 product = linearPart(*this) * linearPart(inner);
    return {toVec2(product[0]), toVec2(product[1]), apply(inner.origin)};
}

Vec2 Transform::unapply(Vec2 point) const {
    // A flat map has a determinant of 0 and so no inverse.
    if (isFlat()) {
        return kNowhere;
    }
    const Vec2 offset = point - origin;
    return toVec2(glm::inverse(linearPart(*this)) * glm::vec2(offset.x, offset.y));
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    // Edges that run left or down push the corner out. A 4 by 2 rectangle turned by 90 degrees has
    // edges (0, -4) and (2, 0), so the corner moves by (0, -4) and the box is 2 by 4.
    const Vec2 toLowerLeft{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                           std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + toLowerLeft,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

bool Transform::isFlat() const {
    return glm::determinant(linearPart(*this)) == 0;
}

} // namespace engine
