#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

class DressupNew final : public Activity {
public:
    static std::shared_ptr<DressupNew> create() { return std::make_shared<DressupNew>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    DressupNew() : Activity("Velvetine_DressupNew") {}
};

} // namespace velvetine
