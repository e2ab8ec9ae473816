#pragma once

#include "dressup/CategoryColumn.h"
#include "toolkit/StylingActivity.h"

namespace velvetine {

// Parts of the dress-up screen that was built last; empty once it is gone.
inline std::weak_ptr<HintAnimation> DressHintObj5;
inline std::weak_ptr<ParticleSetup> DressUpPartObj5;

/// The dress-up: a wardrobe of seven categories, complete once all seven have been worn. The done
/// button clears the wardrobe away for good and leaves a share button in its own place.
class DressupNew final : public StylingActivity {
public:
    static std::shared_ptr<DressupNew> create() { return std::make_shared<DressupNew>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    DressupNew();

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { logTouchPoint(pointOf(touch)); }
    void touchEnded(const Touch& touch) override;

private:
    void touchColumn(const Touch& touch);
    void pressDone();
    void pressShare();
    void Start_Vocal() { introVoiceId = audio().playEffect("It's time to dress up.mp3"); }
    void randum_Appreciation() { playPraise(); }

    void categoryChosen(int category) override;
    void itemTapped() override { audio().stopEffect(introVoiceId); }
    void itemPutOn(int item) override;
    void schedulePraise() override { after(0.2f, &DressupNew::randum_Appreciation); }
    void celebrate() override;

    CategoryColumn* column_ = nullptr;
    Sprite* doneButton = nullptr;
    Sprite* shareButton = nullptr;
    EffectId introVoiceId = 0;
    EffectId promptVoiceId = 0;
};

} // namespace velvetine
