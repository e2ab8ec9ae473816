/*
 * Shows the splash picture and waits until a touch is lifted over the play picture, then plays a
 * sound and leaves by the kSplashPlay route.
 */
#include "screens/SplashActivity.h"

#include "app/demoClass.h"
#include "toolkit/Factories.h"

namespace velvetine {

SplashActivity::SplashActivity() {
    Touch_Enable();
    demoClass::ZORVPromotion_HideMoreButton();
    createSprite(this, "splash_orbrook_portarit.png", kWindowCentre);
    playPicture = createSprite(this, "play_portrait.png", layout(398, 177));
}

void SplashActivity::touchEnded(const Touch& touch) {
    if (playPicture->contains(pointOf(touch))) {
        // Comes before leave(), so that a second tap cannot start it again.
        Touch_Disable();
        audio().playEffect("Other button.mp3");
        leave(route::kSplashPlay);
    }
}

void SplashActivity::backKeyReleased() {
    demoClass::getInstance();
}

} // namespace velvetine
