#pragma once

#include <array>

namespace velvetine {

/// Three rows of three, to multiply a colour that is written as a row.
using ColorMatrix = std::array<float, 9>;

/// The rotation of colour space about its grey axis. A third of a turn takes red to green.
ColorMatrix hueMatrix(float radians);

/// The matrix with every entry multiplied by `alpha`.
ColorMatrix premultiplyAlpha(ColorMatrix matrix, float alpha);

} // namespace velvetine
