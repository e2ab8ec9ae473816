/*
 * Lists the salon's tools and the hair colours; a new strand is tinted with the palette's first
 * colour.
 */
#pragma once

#include "app/Prelude.h"

#include <array>

namespace velvetine {

enum class HairTool {
    Shampoo,
    Towel,
    Shower,
    Dryer,
    HairOil,
    Comb,
    Scissors,
    Trimmer,
    Razor,
    Straightener,
    Curler,
    SoftCurler,
    Colour,
};

// Kept by hand: it has to change whenever an enumerator is added to or removed from HairTool.
inline constexpr std::size_t kHairToolCount = 13;

/// The colour bottles. The first holds her own colour.
inline constexpr std::array<Color, 12> HairColourPalette{{
    {138, 70, 35},
    {197, 0, 254},
    {0, 245, 252},
    {255, 206, 42},
    {122, 255, 14},
    {255, 0, 132},
    {238, 155, 149},
    {255, 106, 3},
    {227, 235, 255},
    {189, 219, 0},
    {148, 63, 1},
    {225, 0, 26},
}};

} // namespace velvetine
