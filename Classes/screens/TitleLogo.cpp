/*
 * Builds the logo from four pictures and books the whole entrance in the constructor, as timed
 * actions that run side by side. Each piece pops up after its own delay. At 3 seconds the pieces
 * shift and take their final scale while the layer rises, and at 8 seconds the endless hopping
 * starts.
 */
#include "screens/TitleLogo.h"

#include "toolkit/Factories.h"

namespace velvetine {
namespace {

struct Piece {
    const char* picture;
    Vec2 place;
    int z;
    Vec2 startScale;
    float delay;
    float seconds;
    Vec2 poppedScale;
    Ease ease;
    Vec2 settlingShift;
    Vec2 anchor{0.5f, 0.5f};
};

// clang-format off
constexpr Piece kPieces[] = {
    {"EngTitle1.png", {384, 512}, 0, {0, 0},    0.3f, 0.4f, {1.4f, 1.4f}, easeNone,      {}},
    {"EngTitle2.png", {384, 504}, 1, {2, 0},    0.8f, 2.0f, {1.4f, 1.0f}, easeBounceOut, {}},
    {"EngTitle3.png", {576, 555}, 0, {2, 0},    0.8f, 2.0f, {1.4f, 1.5f}, easeBounceOut, {-80, -8}, {0.5f, 0}},
    {"EngTitle4.png", {384, 415}, 1, {0, 1.2f}, 1.0f, 2.0f, {1.4f, 1.5f}, easeBounceOut, {-8, 28}},
};
// clang-format on

constexpr float kSettlingTime = 3;
constexpr Vec2 kRise{30, 385};

// The wait must outlast every pop, or two scalings would fight over one piece. The last piece ends
// just in time: 1.0 + 2.0 = 3 seconds.
ActionPtr settle() {
    return sequence(wait(kSettlingTime), scaleTo(0.2f, POSAVG));
}

} // namespace

TitleLogo::TitleLogo() {
    constexpr Vec2 kFactors = layout(1, 1);
    for (const Piece& piece : kPieces) {
        Sprite* sprite = createSprite(this, piece.picture, piece.place * kFactors, piece.z);
        sprite->setAnchor(piece.anchor);
        sprite->setScale(piece.startScale * kFactors);
        sprite->run(sequence(wait(piece.delay),
                             scaleTo(piece.seconds, piece.poppedScale * kFactors, piece.ease)));
        sprite->run(sequence(wait(kSettlingTime), moveBy(0, piece.settlingShift * kFactors)));
        titlePieces.push_back(sprite);
    }
    for (Sprite* piece : titlePieces) {
        piece->run(settle());
    }
    run(settle());
    run(sequence(wait(kSettlingTime), moveBy(0.5f, kRise)));
    after(8.0f, &TitleLogo::titleIdleEffect);
}

// Ends at POSAVG, the scale that settle() leaves, so repeated pulses do not change the logo's
// size.
void TitleLogo::pulse() {
    run(sequence(scaleTo(0.18f, POSAVG), scaleTo(0.15f, 0.8f * POSAVG),
                 scaleTo(0.5f, POSAVG, easeElasticOut)));
}

void TitleLogo::titleIdleEffect() {
    run(forever(jump(5.0f, 20, 3), wait(5.0f)));
}

} // namespace velvetine
