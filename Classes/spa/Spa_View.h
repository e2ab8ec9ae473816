#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

class Spa_View final : public Activity {
public:
    static std::shared_ptr<Spa_View> create() { return std::make_shared<Spa_View>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    Spa_View() : Activity("Velvetine_Spa_View") {}
};

} // namespace velvetine
