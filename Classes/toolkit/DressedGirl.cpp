/*
 * Describes the dressed girl as a table of worn pieces and hands it to Girl, which this class
 * builds on. Each row ties a sprite member to its picture and place. Rows with a fixed picture
 * name no look field, while those with %d in the name also give the LookState field that goes with
 * it, and some add an offset, a rule for the bare case or a hue field. A new piece therefore needs
 * a sprite member in Girl and, if it can vary, a field in LookState.
 */
#include "toolkit/DressedGirl.h"

namespace velvetine {
namespace {

using enum Girl::Bare;

constexpr int kShadowOpacity = 180;

// clang-format off
constexpr Girl::WornItem WornItemTable[] = {
    // piece                 picture                    place             z
    //    item field                 offset, bare          hue field
    {&Girl::shadowSprite,    "Char_shadow.png",         {384, 417}},
    {&Girl::eyeWhiteSprite,  "DressUp_Whit.png",        {395, 865}},
    {&Girl::eyeBallSprite,   "Eye_Ball_%d.png",         {395.7f, 856.8f}, 0,
          &LookState::EyeBallFlag},
    {&Girl::bodySprite,      "Character_Body.png",      {381, 423}},
    {&Girl::faceSprite,      "DressUp_Face.png",        {395, 865}},
    {&Girl::eyeShadowSprite, "DressShadowUse%d.png",    {395, 860},       0,
          &LookState::EyeShadowFlag,  0, Hidden},
    {&Girl::eyeBrowSprite,   "DressUpEyebro%d.png",     {395, 870},       0,
          &LookState::EyeBrowFlag},
    {&Girl::eyeLashSprite,   "DresLashUse%d.png",       {396.3f, 857.7f}, 0,
          &LookState::EyeLashFlag,   +1},
    {&Girl::lipSprite,       "DPLipsUse%d.png",         {392, 822},       0,
          &LookState::LipFlag},
    {&Girl::blushSprite,     "DresBlusUse%d.png",       {397, 850},       0,
          &LookState::BlushFlag,     -1, Hidden},
    {&Girl::necklaceSprite,  "DressNecklaceUse%d.png",  {384, 757},       6,
          &LookState::NecklessFlag,  -1, Hidden,           &LookState::NecklessFlagColor},
    {&Girl::hairSprite,      "DresHairUse%d.png",       {388, 816},       6,
          &LookState::HairFlag,       0, ShowsPictureZero, &LookState::HairFlagcolor},
    {&Girl::earringSprite,   "DressEaringUse_%d.png",   {391, 821.5f},    7,
          &LookState::EaringFlag,    -1, Hidden,           &LookState::EaringFlagColor},
    {&Girl::handBagSprite,   "DressHandObjUse%d.png",   {540, 438},       10,
          &LookState::HandObjFlag,   -1, Hidden,           &LookState::HandObjColorFlag},
    {&Girl::shoesSprite,     "DressShoesUse%d.png",     {378, 86},        3,
          &LookState::ShoesFlag,      0, ShowsPictureZero, &LookState::ShoesColorFlag},
    {&Girl::dressSprite,     "DressDressUse_%d.png",    {381, 424},       4,
          &LookState::DressFlag,      0, ShowsPictureZero, &LookState::DressFlagcolor},
    {&Girl::braceletSprite,  "DressBrashletUse_%d.png", {516, 524},       6,
          &LookState::BracletFlag,   -1, Hidden,           &LookState::bracelateColorFlag},
    {&Girl::headPieceSprite, "HeadObjUse_%d.png",       {389, 912},       6,
          &LookState::HeadObjFlag,   -1, Hidden},
};
// clang-format on

} // namespace

// Girl is constructed from the table before this body runs. The body relies on that, as it uses
// the shadow sprite and reads the look.
DressedGirl::DressedGirl() : Girl(WornItemTable) {
    // The table has no column for opacity, so the shadow's is set here.
    shadowSprite->setOpacity(kShadowOpacity);
    logDebug(formatted("HairFlag == %d", look.HairFlag));
}

} // namespace velvetine
