/*
 * Plucks a brow hair when the tip of the tweezers touches it, and gives the reward when none is
 * left. hairsLeft_ starts as a copy of the girl's list and only shrinks, even across page turns,
 * so each hair is plucked once.
 */
#include "spa/treatments/EyebrowTreatment.h"

#include "toolkit/ImageChange.h"

namespace velvetine {

EyebrowTreatment::EyebrowTreatment(SpaStage& stage)
    : SpaTreatment(stage, {SpaToolSlot::Tweezers}),
      hairsLeft_(stage.girl.eyebrowHair.begin(), stage.girl.eyebrowHair.end()) {}

void EyebrowTreatment::pickUp(SpaToolSlot tool, Vec2 touchPoint) {
    stage_.toolBegan(tool, touchPoint);
    if (!hairsLeft_.empty()) {
        stage_.sounds.prompt(tool, "SHAPE UP THE EYE BROWS .mp3");
    }
}

void EyebrowTreatment::drag(SpaToolSlot /*tool*/, Vec2 touchPoint) {
    // The hairs' boxes are those of the unsqueezed face, so this lies a little above the drawn tip.
    const Rect tip{touchPoint + layout(-135, 110), layout(5, 5)};
    for (Sprite* hair : stage_.girl.eyebrowHair) {
        // The loop walks the girl's full list, so erasing from hairsLeft_ cannot upset it. A hair
        // already in flight may cross the tip again, but then nothing is erased and it is not
        // plucked twice.
        if (hair->boundingBox().intersects(tip) && std::erase(hairsLeft_, hair) > 0) {
            pluck(*hair);
        }
    }
    if (hairsLeft_.empty() && stage_.progress.reach(SpaGoal::eyebrowsPlucked)) {
        stage_.putBack();
        stage_.reward(SpaGirl::kFaceCentre);
        stage_.sounds.say("MY EYE BROWS ARE IN SHAPE .mp3");
    }
}

void EyebrowTreatment::pluck(Sprite& hair) {
    stage_.girl.EyeClose();
    Sprite& tweezers = stage_.hand.sprite(SpaToolSlot::Tweezers);
    // Hairs plucked while the tweezers are still closing share one sound and one animation.
    if (!tweezers.isBusy()) {
        audio().playEffect("tweezer.mp3");
        tweezers.run(sequence(ImageChange::create("SV_tweezers_u11.png", 0.1f),
                              ImageChange::create("SV_tweezers_u12.png", 0.1f),
                              ImageChange::create("SV_tweezers_u11.png", 0.1f)));
    }
    hair.run(sequence(spawn(jump(0.8f, 100 * POSY, 1), rotateBy(0.8f, 360)),
                      moveBy(1.0f, layout(0, -2000))));
}

} // namespace velvetine
