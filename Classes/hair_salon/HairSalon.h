#pragma once

#include "hair_salon/Hairdresser.h"
#include "hair_salon/SalonFace.h"
#include "hair_salon/SalonHint.h"
#include "hair_salon/SalonPanel.h"
#include "hair_salon/SalonSounds.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/Screen.h"

namespace velvetine {

/// The running salon's burst layer.
inline std::weak_ptr<ParticleSetup> HairSalonParti;

/// The first activity. A drag anywhere applies the armed tool to the hair, and a tap on the panel
/// arms another. Nothing completes it: the player leaves when she likes the result.
class HairSalon final : public Activity {
public:
    static std::shared_ptr<HairSalon> create();
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    HairSalon();

    const Hair& hair() const { return hair_; }

    void backKeyReleased() override;

private:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& /*touch*/) override { endDrag(); }
    void touchLost(const Touch& /*touch*/) override { endDrag(); }

    void applyTool(Vec2 point);
    void endDrag();
    void tapPanel(Vec2 point);

    Sprite* addButton(const char* picture, float x);
    void raiseButtons();
    void showButtons(bool shown);
    void pressButton(Sprite& button, const Route& route);

    void Start_Vocal();
    void replaceScene();

    // Nodes of equal depth are drawn in the order in which these are made.
    Sprite* background_;
    SalonPanel panel_{*this};
    SalonFace face_{*this};
    SalonHint hint_{*this};
    Hair hair_{*this};
    Lather lather_{*this, hair_.cover()};
    Hairdresser hairdresser_{*this, hair_, lather_};
    SalonSounds sounds_{timers()};
    Sprite* homeButton_ = nullptr;
    Sprite* nextButton_ = nullptr;

    Route exitTarget = route::kHairSalonHome;
    Vec2 touchStart;
    Vec2 lastMovePoint;
    /// The touch has become a drag, so its end taps nothing.
    bool toolApplied = false;
};

} // namespace velvetine
