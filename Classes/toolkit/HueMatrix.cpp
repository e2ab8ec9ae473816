/*
 * Composes a hue rotation from five plain turns about the x, y and z axes: two that lay the grey
 * axis on z, the turn itself, and the first two undone in reverse order.
 */
#include "toolkit/HueMatrix.h"

#include <cmath>
#include <numbers>

namespace velvetine {
namespace {

ColorMatrix xRotateMat(float s, float c) {
    return {1, 0, 0, 0, c, s, 0, -s, c};
}

ColorMatrix yRotateMat(float s, float c) {
    return {c, 0, -s, 0, 1, 0, s, 0, c};
}

ColorMatrix zRotateMat(float s, float c) {
    return {c, s, 0, -s, c, 0, 0, 0, 1};
}

/// The product b x a: first `b`, then `a`.
ColorMatrix matrixMult(const ColorMatrix& a, const ColorMatrix& b) {
    ColorMatrix result{};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            result[3 * y + x] = b[3 * y] * a[x] + b[3 * y + 1] * a[3 + x] + b[3 * y + 2] * a[6 + x];
        }
    }
    return result;
}

} // namespace

ColorMatrix hueMatrix(float radians) {
    constexpr float kHalfRoot2 = std::numbers::sqrt2_v<float> / 2;
    constexpr float kTiltSine = std::numbers::inv_sqrt3_v<float>;
    constexpr float kTiltCosine = std::numbers::sqrt2_v<float> * kTiltSine;

    // Bring the grey axis onto z, turn about it, and take it back.
    ColorMatrix matrix = xRotateMat(kHalfRoot2, kHalfRoot2);
    // Followed through, grey (1, 1, 1) is (1, 0, 1.41) after the x turn and (0, 0, 1.73) after
    // this one. The z turn leaves that alone, and the last two bring it back to (1, 1, 1).
    matrix = matrixMult(yRotateMat(-kTiltSine, kTiltCosine), matrix);
    matrix = matrixMult(zRotateMat(std::sin(radians), std::cos(radians)), matrix);
    matrix = matrixMult(yRotateMat(kTiltSine, kTiltCosine), matrix);
    return matrixMult(xRotateMat(-kHalfRoot2, kHalfRoot2), matrix);
}

ColorMatrix premultiplyAlpha(ColorMatrix matrix, float alpha) {
    for (float& entry : matrix) {
        entry *= alpha;
    }
    return matrix;
}

} // namespace velvetine
