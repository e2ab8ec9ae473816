#pragma once

#include "toolkit/Screen.h"

namespace velvetine {

/// The first screen: it waits for a tap on its play picture.
class SplashActivity final : public Screen {
public:
    static std::shared_ptr<SplashActivity> create() { return std::make_shared<SplashActivity>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    SplashActivity();

private:
    Claim touchBegan(const Touch& /*touch*/) override { return Claim::Shared; }
    void touchEnded(const Touch& touch) override;
    void backKeyReleased() override;

    Sprite* playPicture = nullptr;
};

} // namespace velvetine
