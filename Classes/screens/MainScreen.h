#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

class MainScreen final : public Screen {
public:
    static std::shared_ptr<MainScreen> create() { return std::make_shared<MainScreen>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    MainScreen() = default;
};

} // namespace velvetine
