/*
 * Describes the dress-up as constant data: the seven categories of the wardrobe, and the rules
 * that DressupNew hands to the styling activity. The length of the category table also sets how
 * many buttons the column makes and tests for touches. Categories are numbered from 1 in the order
 * of the rows, so moving a row gives it another button. An eighth row would need a picture
 * "DressButton8.png" and would take the third slot of the column's second page.
 */
#pragma once

#include "toolkit/StylingRules.h"

namespace velvetine {

// Shared by five categories, from the bracelet to the earrings, so a change here moves all five
// panels.
inline constexpr ItemPanelFrame kWardrobeFrame{{701, 532}, {718, 169}, {722, 898}, 1.3f, 4};
// Differs from the wardrobe's frame only in one x, 715 for 718. The nine dresses at two to a page
// take five pages, the last with a single dress.
inline constexpr ItemPanelFrame kDressFrame{{701, 532}, {715, 169}, {722, 898}, 1.3f, 4};
// Differs from the wardrobe's frame only in the last x, 718 for 722.
inline constexpr ItemPanelFrame kHandBagFrame{{701, 532}, {718, 169}, {718, 898}, 1.3f, 4};
inline constexpr StylingCategory::Extras kClothing{.burstLift = 1};

// clang-format off
inline constexpr StylingCategory DressupCategory[] = {
    // piece                prompt
    //    thumbnail             base, count, per page, spacing, top slot
    {&Girl::dressSprite,    "choose the beautiful dress.mp3",
        {"DressDressThumb%d.png",   1,  9, 2, 260, {710, 660}, kDressFrame},    kClothing},
    {&Girl::handBagSprite,  "SELECT THE HAND BAG .mp3",
        {"DressHandObjThumb%d.png", 0,  9, 3, 200, {735, 720}, kHandBagFrame},  kClothing},
    {&Girl::braceletSprite, "pick a nice bracelet.mp3",
        {"DresBrasletThumb%d.png",  0, 10, 3, 200, {710, 750}, kWardrobeFrame}, kClothing},
    {&Girl::necklaceSprite, "select beautiful neckless.mp3",
        {"MkNecklesThumb%d.png",    0,  9, 3, 200, {710, 720}, kWardrobeFrame}, kClothing},
    {&Girl::shoesSprite,    "It's time to select the shoes.mp3",
        {"DressShoesThumb%d.png",   1, 10, 3, 180, {710, 700}, kWardrobeFrame}, kClothing},
    {&Girl::hairSprite,     "PICK A NICE HAIR STYLE .mp3",
        {"MkEyeHairThum%d.png",     1,  9, 3, 190, {710, 700}, kWardrobeFrame}, kClothing},
    {&Girl::earringSprite,  "SELECT THE EAR RINGS.mp3",
        {"MUpEaringThumb%d.png",    0, 10, 3, 200, {710, 700}, kWardrobeFrame}, kClothing},
};
// clang-format on

inline constexpr StylingRules kDressupRules{
    .screenView = "Velvetine_DressupNew",
    .background = "Dressup_BG.png",
    .categories = DressupCategory,
    .moreButtonHides = 2,
    .tallOffset = 88,
    .sliderX = 199,
    .hintHandX = 250,
    .girlZ = 0,
    .burstsZ = 100,
    .openingHue = &LookState::DressFlagcolor,
    .closingLine = "OH WOW I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3",
    .putOnSound = "Sparkle 1.mp3",
    .praiseEvery = 2,
};

} // namespace velvetine
