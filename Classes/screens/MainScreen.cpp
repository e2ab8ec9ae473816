/*
 * Runs the title screen: the constructor builds the scene and sets a timeline of timers and
 * actions, after which touchBegan hands taps to the girl, the title and the buttons. During the
 * intro the screen zooms out, the play button pops up and the side buttons drop in from above. The
 * shared settings effects and music, each 1 or 0, drive both the volumes and the button pictures.
 * Two locks hold back taps: lockInput for short spells, and isShare for the time after a share.
 * Playing switches touch off and leaves for the next screen.
 */
#include "screens/MainScreen.h"

#include "app/GoogleAnalytics.h"
#include "app/SharedState.h"
#include "app/demoClass.h"
#include "screens/TitleGirl.h"
#include "screens/TitleLogo.h"
#include "toolkit/Capture.h"
#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr int kTallOffset = 44;
constexpr int kBurstZ = 100;
constexpr float kIntroSeconds = 4;
constexpr float kShareLockSeconds = 3;
constexpr Vec2 kSideButtonScale = layout(1.4f, 1.3f);
constexpr Vec2 kPlayButtonScale = layout(1.15f, 1);

// Reads the shared I5_Height, so the constructor must set that before it places anything; with 44
// the girl stands 92.4 lower.
float tallOffset() {
    return static_cast<float>(I5_Height);
}

const char* effectsPicture() {
    return effects == 1 ? "Setting_3_1.png" : "Setting_3_2.png";
}

const char* musicPicture() {
    return music == 1 ? "sound_on.png" : "sound_off.png";
}

// Swells, shrinks and springs back to the button's own scale, 0.83 seconds in all. Without the
// last step the button would keep the even scale of the press.
ActionPtr ButtonPressPulse(Vec2 restScale) {
    return sequence(scaleTo(0.18f, 1.2f * POSAVG), scaleTo(0.15f, 0.8f * POSAVG),
                    scaleTo(0.5f, restScale, easeElasticOut));
}

} // namespace

MainScreen::MainScreen() {
    GoogleAnalytics::sendScreen("Velvetine_MainScreen");
    demoClass::ZORVPromotion_ShowHomeScreenPopup(false);
    demoClass::ZORVPromotion_HideMoreButton();
    I5_Height = kTallOffset;
    MainParti = weakRef(add(ParticleSetup::create(), kBurstZ));
    look = {};
    isShare = false; // An earlier title may have been left before its share lock ran out.
    demoClass::ZORVPromotion_HideMoreButton();
    // The lock ends as ObjEffect begins to drop the side buttons, since both use kIntroSeconds.
    lockInput(kIntroSeconds);

    background = createSprite(this, "MainBackg.png", kWindowCentre);
    girl = add(std::make_shared<TitleGirl>());
    girl->setScale(layout(1, 1));
    girl->setPosition(layout(457, 1) - Vec2{0, 2.1f * tallOffset()});
    addTitle();
    addSideButtons();
    addPlayButton();
    zoomOut();

    after(1.5f, &MainScreen::Start_bg);
    after(2.0f, &MainScreen::ShowMore);
    after(2.5f, &MainScreen::Start_Vocal);
}

void MainScreen::addTitle() {
    titleLayer = add(std::make_shared<TitleLogo>());
    // It waits above the screen, so that the title takes no tap during its first ten seconds.
    titleHitArea = createSprite(this, "EngTitle1.png", layout(407, 1843));
    titleHitArea->setOpacity(1);
    // touchBegan ignores this sprite while it is busy, and this sequence keeps it so for 10.1
    // seconds.
    titleHitArea->run(sequence(wait(10.0f), moveTo(0.1f, layout(407, 900))));
}

void MainScreen::addSideButtons() {
    // They wait just above the window: a picture taller than 60 would peep in.
    const auto addButton = [this](const char* picture) {
        // All three start on the same spot; ObjEffect spreads them by dropping them to different
        // depths.
        Sprite* button =
            createSprite(this, picture, layout(50, 1100) + Vec2{0, 1.22f * tallOffset()});
        button->setScale(kSideButtonScale);
        return button;
    };
    effectsToggle = addButton(effectsPicture());
    shareButton = addButton("Setting_4_1.png");
    musicToggle = addButton(musicPicture());
    after(kIntroSeconds, &MainScreen::ObjEffect);
    // The drop begins at 4 seconds and takes 1, so the rocking starts when the buttons have
    // arrived.
    after(5.0f, &MainScreen::button_effects);
}

void MainScreen::addPlayButton() {
    playButton = createSprite(this, "play_button.png", layout(185, 627));
    playButton->setScale(0);
    const Vec2 scale = IsAsus ? layout(1, 1) : kPlayButtonScale;
    playButton->run(sequence(wait(3.5f), scaleTo(1.0f, scale, easeBounceOut)));
    // Runs alongside the pop-up, which is over after 4.5 seconds, well before the first jump at 6.
    playButton->run(forever(wait(6.0f), jump(1.2f, 10 * POSY, 2)));
}

void MainScreen::zoomOut() {
    setScale(1.5f);
    run(sequence(wait(0.5f), scaleTo(1.0f, Vec2{1, 0.85f})));
    // 1.25 times the final 0.85 is 1.0625, which leaves a little to spare.
    background->setScaleY(1.25f); // It must still fill the window when the screen is squeezed.
}

void MainScreen::ObjEffect() {
    const auto drop = [](Sprite* button, float depth) {
        // The offset is 44 less the depth, so the buttons move down by 101, 301 and 401.
        button->run(moveBy(1.0f, {0, tallOffset() - depth}));
    };
    drop(effectsToggle, 145);
    drop(shareButton, 345);
    drop(musicToggle, 445);
}

void MainScreen::button_effects() {
    const auto rock = [](Sprite* button, float pause) {
        // Each round turns back by as much as it turned, so no tilt builds up. The pauses of 4, 5
        // and 6 make rounds of 10, 11 and 12 seconds, which keeps the buttons out of step.
        button->run(forever(wait(pause), rotateBy(2.0f, -10), rotateBy(2.0f, 10), wait(2.0f)));
    };
    rock(effectsToggle, 4);
    rock(musicToggle, 5);
    rock(shareButton, 6);
}

void MainScreen::Start_bg() {
    audio().playMusic("main screen.mp3");
    audio().setMusicVolume(static_cast<float>(music));
}

void MainScreen::Start_Vocal() {
    audio().playEffect("velvetine.mp3");
}

void MainScreen::ShowMore() {
    demoClass::ZORVPromotion_ShowHomeScreenPopup(true);
    ShowMoreapp();
}

void MainScreen::ShowMoreapp() {
    demoClass::ZORVPromotion_ShowMoreButton();
}

void MainScreen::Tap_Sound() {
    audio().playEffect("Other button.mp3");
}

void MainScreen::setIsShare() {
    isShare = false;
}

void MainScreen::go_levelscreen() {
    leave(route::kTitlePlay);
}

InteractiveNode::Claim MainScreen::touchBegan(const Touch& touch) {
    touchPoint = pointOf(touch);
    // While a share is under way, the whole screen ignores new touches, not just the share button.
    if (isShare) {
        return Claim::Shared;
    }
    // Where two things overlap, both answer.
    if (girl->contains(touchPoint)) {
        girl->react();
    }
    if (titleHitArea->contains(touchPoint) && !titleHitArea->isBusy()) {
        tapTitle();
    }
    if (effectsToggle->contains(touchPoint)) {
        toggleEffects();
    }
    if (musicToggle->contains(touchPoint)) {
        toggleMusic();
    }
    if (playButton->contains(touchPoint)) {
        play();
    }
    if (shareButton->contains(touchPoint)) {
        share();
    }
    return Claim::Shared;
}

void MainScreen::touchMoved(const Touch& touch) {
    touchPoint = pointOf(touch);
    logTouchPoint(touchPoint);
}

void MainScreen::backKeyReleased() {
    demoClass::getInstance();
}

void MainScreen::tapTitle() {
    audio().stopAllEffects();
    Start_Vocal();
    Tap_Sound();
    titleHitArea->run(wait(3.0f)); // Keeps it busy, so that it ignores further taps.
    titleLayer->pulse();
}

// Call it before playing the tap sound, which it would otherwise cut off with the other effects.
// The input lock of 1 second outlasts the 0.83 of the pulse.
void MainScreen::pressSideButton(Sprite* button) {
    audio().stopAllEffects();
    lockInput(1.0f);
    button->run(ButtonPressPulse(kSideButtonScale));
}

void MainScreen::toggleEffects() {
    pressSideButton(effectsToggle);
    // Flips between 1 and 0, and must come before the picture and the volume, which are taken from
    // the new value.
    effects = 1 - effects;
    effectsToggle->setPicture(effectsPicture());
    audio().setEffectsVolume(static_cast<float>(effects));
    if (effects == 1) {
        Tap_Sound();
    }
}

void MainScreen::toggleMusic() {
    pressSideButton(musicToggle);
    music = 1 - music;
    musicToggle->setPicture(musicPicture());
    audio().setMusicVolume(static_cast<float>(music));
    Tap_Sound();
}

void MainScreen::play() {
    audio().stopAllEffects();
    Touch_Disable();
    demoClass::ZORVPromotion_HideMoreButton();
    playButton->run(ButtonPressPulse(kPlayButtonScale));
    if (const auto bursts = MainParti.lock()) {
        bursts->ResetParticle(false, playButton->position(), 0.1f);
    }
    // Leaving goes through a timer, so that touchBegan can finish its remaining tests first.
    after(0, &MainScreen::go_levelscreen);
}

void MainScreen::share() {
    demoClass::ZORVPromotion_HideMoreButton();
    after(1.0f, &MainScreen::ShowMoreapp);
    pressSideButton(shareButton);
    isShare = true;
    // The share lock runs for 3 seconds, 2 longer than the input lock from pressSideButton.
    // setIsShare, despite its name, clears it.
    after(kShareLockSeconds, &MainScreen::setIsShare);
    Tap_Sound();
    shareScreenshot(*this, {playButton, effectsToggle, musicToggle, shareButton});
}

} // namespace velvetine
