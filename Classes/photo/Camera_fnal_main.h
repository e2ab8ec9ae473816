#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

class Camera_fnal_main final : public Activity {
public:
    static std::shared_ptr<Camera_fnal_main> create() {
        return std::make_shared<Camera_fnal_main>();
    }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    Camera_fnal_main() : Activity("Velvetine_CameraView") {}
};

} // namespace velvetine
