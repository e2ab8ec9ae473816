/*
 * Builds the scene for a screen's id and carries out a route, by building its destination and
 * handing that to the director.
 */
#include "app/Navigation.h"

#include "dressup/DressupNew.h"
#include "engine/scene/Director.h"
#include "hair_salon/HairSalon.h"
#include "makeup/MakeUp.h"
#include "photo/Camera_fnal_main.h"
#include "screens/Level_screen.h"
#include "screens/MainScreen.h"
#include "screens/SplashActivity.h"
#include "spa/Spa_View.h"
#include "toolkit/TransitionRoundFade.h"

namespace velvetine {

std::shared_ptr<Scene> createScene(ScreenId screen) {
    switch (screen) {
    // Leaves the switch for the final return, which also serves a value outside the enum. Without
    // a default case a compiler can warn when a new screen has no case here.
    case ScreenId::Splash: break;
    case ScreenId::Title: return MainScreen::createScene();
    case ScreenId::Selection: return Level_screen::createScene();
    case ScreenId::HairSalon: return HairSalon::createScene();
    case ScreenId::Spa: return Spa_View::createScene();
    case ScreenId::Makeup: return MakeUp::createScene();
    case ScreenId::DressUp: return DressupNew::createScene();
    case ScreenId::PhotoShoot: return Camera_fnal_main::createScene();
    }
    return SplashActivity::createScene();
}

void follow(const Route& route) {
    std::shared_ptr<Scene> scene = createScene(route.destination);
    // A time of 1.5 wraps the new scene in a round fade; 0 hands it over bare, for a cut.
    if (route.fadeSeconds > 0) {
        scene = TransitionRoundFade::create(route.fadeSeconds, std::move(scene));
    }
    director().replaceScene(std::move(scene));
}

} // namespace velvetine
