#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

class Level_screen final : public Screen {
public:
    static std::shared_ptr<Level_screen> create() { return std::make_shared<Level_screen>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    Level_screen() = default;
};

} // namespace velvetine
