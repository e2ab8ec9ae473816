#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

class MakeUp final : public Activity {
public:
    static std::shared_ptr<MakeUp> create() { return std::make_shared<MakeUp>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    MakeUp() : Activity("Velvetine_MakeUp") {}
};

} // namespace velvetine
