/*
 * Builds the girl's close-up from a table of pieces and moves her eyeballs after a finger. Girl's
 * constructor receives kPieces, whose rows give each piece a picture, a place and, where it can
 * change, the look field for its item. Eye_Rotate() shifts the eyeballs from eyeHome, and
 * StopEyeRotation() puts them back there.
 */
#include "makeup/MakeupGirl.h"

namespace velvetine {
namespace {

using enum Girl::Bare;

/// A finger here leaves her looking straight ahead.
constexpr Vec2 kGazeCentre = layout(312, 770);
// A finger 200 units to the right of the centre shifts the eyeballs by 1.5.
constexpr float kGazeShare = 0.0075f;

// clang-format off
constexpr Girl::WornItem kPieces[] = {
    // piece                 picture                 place          z
    //    item field                 offset, bare          hue field
    {&Girl::eyeWhiteSprite,  "HairSapWhite.png",     {380, 648}},
    {&Girl::eyeBallSprite,   "MUpBallUse%d.png",     {380.5f, 649}, 0,
          &LookState::EyeBallFlag},
    {&Girl::bodySprite,      "HairSpaCharacter.png", {387, 455}},
    {&Girl::blushSprite,     "MUpBlusUse%d.png",     {379, 597},    0,
          &LookState::BlushFlag,     -1, Hidden},
    {&Girl::lipSprite,       "MkLipsUse%d.png",      {380, 514},    0,
          &LookState::LipFlag},
    {&Girl::eyeShadowSprite, "MkShadow%d.png",       {380.7f, 656}, 0,
          &LookState::EyeShadowFlag,  0, Hidden},
    {&Girl::eyeLashSprite,   "MUpLashUse%d.png",     {381, 653},    0,
          &LookState::EyeLashFlag,   +1},
    {&Girl::eyeBrowSprite,   "EyebrowUse%d.png",     {378, 697},    0,
          &LookState::EyeBrowFlag},
    {&Girl::necklaceSprite,  "MkNecklesUse%d.png",   {376, 257},    0,
          &LookState::NecklessFlag,  -1, Hidden,           &LookState::NecklessFlagColor},
    {&Girl::hairSprite,      "MkHairUse%d.png",      {383, 482},    0,
          &LookState::HairFlag,       0, ShowsPictureZero, &LookState::HairFlagcolor},
    {&Girl::earringSprite,   "MUpEaringUse%d.png",   {379, 502},    1,
          &LookState::EaringFlag,    -1, Hidden,           &LookState::EaringFlagColor},
};
// clang-format on

} // namespace

// The base is constructed before the members, so the eyeball sprite exists when its place is
// copied into eyeHome.
MakeupGirl::MakeupGirl() : Girl(kPieces), eyeHome(eyeBallSprite->position()) {
    eyeBallSprite->setScaleY(1.05f * POSY);
    logDebug(formatted("EyeLashFlagEyeLashFlagEyeLashFlag   %d", look.EyeLashFlag));
}

void MakeupGirl::Eye_Rotate(Vec2 point) {
    // Measured from eyeHome and not from the present place, so repeated moves do not add up.
    eyeBallSprite->setPosition(eyeHome + (point - kGazeCentre) * kGazeShare);
}

} // namespace velvetine
