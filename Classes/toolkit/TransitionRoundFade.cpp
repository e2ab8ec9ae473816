#include "toolkit/TransitionRoundFade.h"

namespace velvetine {
namespace {

constexpr float kOpenScale = 17;
constexpr float kClosedScale = 1;
constexpr int kMaskZ = 2;

/// The share of each half of the fade in which the seal grows or shrinks, and then in which it is
/// whole.
constexpr float kSealGrowing = 0.2f;
constexpr float kSealWhole = 0.06f;

} // namespace

std::shared_ptr<TransitionRoundFade> TransitionRoundFade::create(float seconds,
                                                                 std::shared_ptr<Scene> incoming) {
    return std::make_shared<TransitionRoundFade>(seconds, std::move(incoming));
}

void TransitionRoundFade::onEnter() {
    TransitionScene::onEnter();
    incoming().setVisible(false);
    const float half = duration() / 2;

    Sprite* mask = add(Sprite::create("round_fade_mask.png"), kMaskZ);
    mask->setTag(kMaskTag);
    mask->setPosition(kWindowCentre);
    mask->setScale(kOpenScale);
    mask->run(sequence(scaleTo(half, kClosedScale), call([this] { hideOutgoingShowIncoming(); }),
                       scaleTo(half, kOpenScale), call([this] { finish(); })));

    // A hole that clears the screen when open is still a peephole when closed. A seal covers it
    // round the midpoint, so that the swap is never seen.
    Sprite* seal = mask->add(Sprite::create("round_fade_seal.png"));
    seal->setPosition(mask->size() / 2);
    seal->setScale(0);
    seal->run(sequence(wait(half * (1 - kSealGrowing - kSealWhole)),
                       scaleTo(half * kSealGrowing, 1.0f), wait(2 * half * kSealWhole),
                       scaleTo(half * kSealGrowing, 0.0f)));
}

void TransitionRoundFade::onExit() {
    TransitionScene::onExit();
    childByTag(kMaskTag)->removeFromParent();
}

} // namespace velvetine
