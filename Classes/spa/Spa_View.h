#pragma once

#include "spa/treatments/SpaTreatment.h"

namespace velvetine {

/// The spa. It hands each touch to the panel, the buttons or the treatment whose tool is in use,
/// and celebrates once all sixteen goals are reached.
///
/// A tool belongs to the finger that picked it up: until it is back, any other finger can only
/// press the home button.
class Spa_View final : public Activity {
public:
    static std::shared_ptr<Spa_View> create() { return std::make_shared<Spa_View>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    Spa_View();

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

    const SpaProgressFlags& progress() const { return stage_.progress; }

private:
    void Start_Vocal();
    void viewDone();
    void navigate();

    void touchWithEmptyHand(Vec2 touchPoint, int finger);
    /// Clears the face of all that the page being left has put on it.
    void resetAllInNextPrev();
    void touchButtons(Vec2 touchPoint);
    void press(Sprite& button, const Route& route);
    SpaTreatment& treatmentOf(SpaToolSlot tool) const;

    SpaStage stage_{*this};
    std::vector<std::unique_ptr<SpaTreatment>> treatments_;
    int toolFinger_ = 0; ///< Has a meaning only while a tool is in the hand.
    Route exitTarget = route::kSpaHome;
};

} // namespace velvetine
