#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

class HairSalon final : public Activity {
public:
    static std::shared_ptr<HairSalon> create() { return std::make_shared<HairSalon>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    HairSalon() : Activity("Velvetine_HairSalon") {}
};

} // namespace velvetine
