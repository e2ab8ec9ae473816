/*
 * Guards input during a screen's life and handles its end. lockInput switches input off and
 * schedules Touch_Enable, which first asks runsWithoutInput whether this screen still may. leave
 * works once and hands the route to follow. Activity adds the back key, which silences and cancels
 * what is running before it leaves.
 */
#include "toolkit/Screen.h"

#include "app/GoogleAnalytics.h"
#include "app/demoClass.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <utility>

namespace velvetine {

Screen::Screen() {
    after(1.0f, &Screen::EnabledKeyBack);
}

void Screen::Touch_Enable() {
    // What a screen had scheduled must not open input under its fade out.
    if (!runsWithoutInput()) {
        input().setEnabled(true);
    }
}

bool Screen::runsWithoutInput() const {
    const Scene* interactive = director().interactiveScene();
    const Node* node = this;
    // Climbs to the interactive scene or, failing that, to the root. A root that is not the
    // running scene gives false.
    while (node != interactive && node->parent() != nullptr) {
        node = node->parent();
    }
    return node != interactive && node == director().runningScene();
}

void Screen::Touch_Disable() {
    input().setEnabled(false);
}

void Screen::lockInput(float seconds) {
    Touch_Disable();
    after(seconds, &Screen::Touch_Enable);
}

void Screen::leave(const Route& route) {
    if (!std::exchange(leaving_, true)) {
        audio().stopAllLoops();
        follow(route);
    }
}

Activity::Activity(const std::string& screenView) {
    GoogleAnalytics::sendScreen(screenView);
    everyFrame(&Activity::moreappHide);
}

void Activity::backKeyReleased() {
    stopAllActions();
    audio().stopAllEffects();
    Touch_Disable();
    // Without this, a Touch_Enable from an earlier lock could still be due.
    timers().cancelAll();
    leave(route::kActivityBackKey);
}

ActionPtr Activity::pulse(const Node& button) {
    // Both sizes are read now, not when the action runs, so build it while the button is at rest.
    return sequence(scaleTo(0.5f, button.scale() + layout(0.1f, 0.1f)),
                    scaleTo(0.5f, button.scale()));
}

void Activity::moreappHide() {
    demoClass::ZORVPromotion_HideMoreButton();
}

void logTouchPoint(Vec2 point) {
    logDebug(formatted("Vec2(POSX*%.0f,POSY*%.0f)", point.x, point.y));
}

} // namespace velvetine
