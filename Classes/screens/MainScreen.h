#pragma once

#include "toolkit/ParticleSetup.h"
#include "toolkit/Screen.h"

namespace velvetine {

class TitleGirl;
class TitleLogo;

/// The title's burst layer.
inline std::weak_ptr<ParticleSetup> MainParti;

/// The title screen: the girl, the logo, the play button, and a column of buttons for sound
/// effects, sharing and music. It starts a fresh look.
class MainScreen final : public Screen {
public:
    static std::shared_ptr<MainScreen> create() { return std::make_shared<MainScreen>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    MainScreen();

private:
    void addTitle();
    void addSideButtons();
    void addPlayButton();
    void zoomOut();

    /// Drops the side buttons in from above.
    void ObjEffect();
    /// Sets the side buttons rocking.
    void button_effects();
    void Start_bg();
    void Start_Vocal();
    void ShowMore();
    void ShowMoreapp();
    void Tap_Sound();
    void setIsShare();
    void go_levelscreen();

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override { touchMoved(touch); }
    void backKeyReleased() override;

    void tapTitle();
    void pressSideButton(Sprite* button);
    void toggleEffects();
    void toggleMusic();
    void play();
    void share();

    Sprite* background = nullptr;
    TitleGirl* girl = nullptr;
    TitleLogo* titleLayer = nullptr;
    Sprite* titleHitArea = nullptr;
    Sprite* effectsToggle = nullptr;
    Sprite* shareButton = nullptr;
    Sprite* musicToggle = nullptr;
    Sprite* playButton = nullptr;
    Vec2 touchPoint;
};

} // namespace velvetine
