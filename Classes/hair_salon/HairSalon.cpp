/*
 * Runs the salon from loading its pictures to leaving for another scene. A touch first notes where
 * it began and starts the dryer if that is armed; each long enough move then applies the armed
 * tool, and the end of the touch puts everything away. toolApplied tells a drag from a tap, and
 * only a tap reaches the panel, where tools are chosen. The two buttons store their route in
 * exitTarget, which is read half a second later when the scene is replaced.
 */
#include "hair_salon/HairSalon.h"

#include "app/SharedState.h"
#include "app/demoClass.h"
#include "engine/render/TextureCache.h"
#include "hair_salon/SalonDepth.h"
#include "toolkit/Factories.h"

#include <algorithm>
#include <iterator>

namespace velvetine {
namespace {

constexpr float kSqueeze = 0.83f;
/// A drag applies its tool once for every stretch of this length.
constexpr float kDragStep = 10;

/// The shampoo is heard only between these heights, where there is hair to rub.
constexpr float kLowestRub = 370 * POSY;
constexpr float kHighestRub = 900 * POSY;

/// The tools of the first two pages, which are within reach while she is still speaking.
bool interruptsOpeningLine(HairTool tool) {
    // Relies on the order of HairTool: whatever is declared up to Comb counts.
    return tool <= HairTool::Comb;
}

} // namespace

std::shared_ptr<HairSalon> HairSalon::create() {
    // These interleave by depth, so on separate textures every strand would be a draw call.
    std::vector<std::string> hairPictures = Hair::pictures();
    hairPictures.emplace_back(Hairdresser::kColourSparkle);
    textures().loadTogether(hairPictures);
    textures().loadTogether(SalonFace::pictures());
    std::vector<std::string> toolPictures = SalonPanel::pictures();
    std::ranges::copy(HeldTool::pictures(), std::back_inserter(toolPictures));
    textures().loadTogether(toolPictures);
    // Comes after the three loads because the salon's members ask for their pictures while they
    // are being constructed.
    return std::make_shared<HairSalon>();
}

HairSalon::HairSalon()
    : Activity("Velvetine_HairSalon"),
      background_(createSprite(this, "HV_Background.png", kWindowCentre, SalonDepth::kBackground)) {
    look = {};
    // The salon owns the burst layer; the global reference is weak, so it does not keep the layer
    // alive after the salon.
    HairSalonParti = weakRef(add(ParticleSetup::create(), SalonDepth::kBursts));
    // Must be set before the buttons are made, as addButton reads it: 44 raises them by 2.2 * 44 =
    // 96.8.
    I5_Height = isIphone5 ? 44 : 0;
    demoClass::ZORVPromotion_ShowHomeScreenPopup(false);
    Touch_Disable();

    setScaleY(kSqueeze);
    // The background is a child of the squeezed layer, so its height on screen is scaled by 0.83 *
    // 1.3 = 1.079 times POSY.
    background_->setScaleY(1.3f * POSY);
    homeButton_ = addButton("Setting_2_11.png", 70);
    nextButton_ = addButton("Setting_next.png", 700.45f);
    after(1.0f, &HairSalon::Start_Vocal);
}

void HairSalon::Start_Vocal() {
    // Counted from here, not from construction: with the second before Start_Vocal, touches are
    // off for about 4.31 seconds.
    after(3.31f, &Screen::Touch_Enable);
    sounds_.sayOpeningLine();
}

Sprite* HairSalon::addButton(const char* picture, float x) {
    const Vec2 place = layout(x, 956.24f) + Vec2{0, 2.2f * static_cast<float>(I5_Height)};
    Sprite* button = createSprite(this, picture, place, SalonDepth::kButtons);
    button->setScale(layout(IsAsus ? 1 : 1.2f, 1));
    return button;
}

void HairSalon::raiseButtons() {
    homeButton_->setZ(SalonDepth::kRaisedButtons);
    nextButton_->setZ(SalonDepth::kRaisedButtons);
}

void HairSalon::showButtons(bool shown) {
    homeButton_->setVisible(shown);
    nextButton_->setVisible(shown);
}

// The dimmed opacity also serves as the lock, since touchBegan accepts only an opaque button. Next
// dims itself alone, so home can still be pressed; home dims both.
void HairSalon::pressButton(Sprite& button, const Route& route) {
    sounds_.stopOpeningLine();
    audio().playEffect("Other button.mp3");
    button.run(pulse(button));
    button.setOpacity(kPressedOpacity);
    // Home can still overrule next, but not the other way round.
    nextButton_->setOpacity(kPressedOpacity);
    // Read only when replaceScene runs, so pressing home within the half second after next
    // replaces next's route.
    exitTarget = route;
    after(0.5f, &HairSalon::replaceScene);
}

void HairSalon::replaceScene() {
    hairdresser_.letGoOfTool();
    stopAllActions();
    audio().stopAllEffects();
    leave(exitTarget);
}

void HairSalon::backKeyReleased() {
    hairdresser_.letGoOfTool();
    Activity::backKeyReleased();
}

HairSalon::Claim HairSalon::touchBegan(const Touch& touch) {
    // Both points start out equal, so the first step of a drag is measured from where the finger
    // came down.
    touchStart = lastMovePoint = pointOf(touch);
    // The dryer blows from the first contact, without a drag. toolApplied stays false here, so
    // lifting the finger without moving still taps the panel.
    if (panel_.armedTool() == HairTool::Dryer) {
        sounds_.stopOpeningLine();
        hair_.flutter();
        face_.startBlowing();
        sounds_.startLoop(HairTool::Dryer);
        hairdresser_.takeUp(HairTool::Dryer, touchStart);
    } else if (panel_.armedTool() == HairTool::Comb) {
        sounds_.stopOpeningLine();
        hairdresser_.aimAt(touchStart);
    }

    const auto isPressed = [&](const Sprite* button) {
        return button->contains(touchStart) && button->opacity() == kOpaque;
    };
    if (isPressed(homeButton_)) {
        pressButton(*homeButton_, route::kHairSalonHome);
    } else if (isPressed(nextButton_)) {
        pressButton(*nextButton_, route::kHairSalonNext);
    }
    return Claim::Shared;
}

void HairSalon::touchMoved(const Touch& touch) {
    const Vec2 touchPoint = pointOf(touch);
    raiseButtons();
    // Measured in a straight line from the last point used, not along the path: moves to 4 and 8
    // do nothing, and one to 12 applies the tool and becomes the new start. A single jump of 35
    // applies it once.
    if (distance(lastMovePoint, touchPoint) >= kDragStep) {
        lastMovePoint = touchPoint;
        applyTool(touchPoint);
        showButtons(false);
        hint_.interrupt(false);
    }
}

void HairSalon::applyTool(Vec2 point) {
    const HairTool tool = panel_.armedTool();
    if (interruptsOpeningLine(tool)) {
        sounds_.stopOpeningLine();
    }
    if (tool == HairTool::Shampoo) {
        face_.keepEyesShut();
    }
    // Called for every tool, so that anything but the shower switches it off.
    panel_.showShowerAtWork(tool == HairTool::Shower);
    // The drag is passed from its very beginning, not from the previous step, so its direction
    // steadies as it grows.
    hairdresser_.apply(tool, {touchStart, point}, panel_.currentTint());
    toolApplied = true;

    sounds_.remarkOn(tool);
    // Only the sound depends on the height; the shampoo has already been applied above. At 950 *
    // POSY the loop stops, and a later step at 600 * POSY starts it again.
    if (tool == HairTool::Shampoo && (point.y < kLowestRub || point.y > kHighestRub)) {
        sounds_.stopLoop();
    } else {
        sounds_.startLoop(tool);
    }
}

void HairSalon::touchEnded(const Touch& touch) {
    const Vec2 touchPoint = pointOf(touch);
    logDebug(formatted("%.2f %.2f", touchPoint.x, touchPoint.y));
    // Has to be read before endDrag, which clears toolApplied.
    const bool isTap = !toolApplied;
    // Also has to precede the tap: it stops the dryer by the tool still armed, and its holdStill
    // would end the sway that tapPanel may start.
    endDrag();
    if (isTap) {
        tapPanel(touchPoint);
    }
}

// Runs after taps as well as drags. A cancelled or lost touch comes straight here, so it never
// taps the panel.
void HairSalon::endDrag() {
    raiseButtons();
    showButtons(true);
    face_.openEyes();
    hair_.holdStill();
    if (panel_.armedTool() == HairTool::Dryer) {
        face_.stopBlowing();
    }
    hairdresser_.putToolsAway();
    panel_.showShowerAtWork(false);
    sounds_.stopLoop();
    toolApplied = false;
}

void HairSalon::tapPanel(Vec2 point) {
    const SalonPanel::Tap outcome = panel_.tap(point);
    if (outcome != SalonPanel::Tap::Missed) {
        hair_.swayIfWet();
        hint_.interrupt(true);
    }
    // Turning a page counts as a hit too, so the sway above has already begun when the lather is
    // cleared.
    if (outcome == SalonPanel::Tap::TurnedPage) {
        lather_.clear();
    }
}

} // namespace velvetine
