#pragma once

#include "makeup/CategoryBar.h"
#include "makeup/MakeupGirl.h"
#include "toolkit/StylingActivity.h"

namespace velvetine {

// Parts of the makeup screen that was built last; empty once it is gone.
inline std::weak_ptr<HueSlider> slider1;
inline std::weak_ptr<HintAnimation> HintObj5;
inline std::weak_ptr<ParticleSetup> PartObj5;

/// The makeup: nine categories of items for the girl's face and hair. Using all nine completes it.
class MakeUp final : public StylingActivity {
public:
    static std::shared_ptr<MakeUp> create() { return std::make_shared<MakeUp>(); }
    static std::shared_ptr<Scene> createScene() { return Scene::create(create()); }

    MakeUp();

    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& /*touch*/) override { girl().StopEyeRotation(); }
    void touchLost(const Touch& /*touch*/) override { girl().StopEyeRotation(); }

private:
    MakeupGirl& girl() const { return static_cast<MakeupGirl&>(*girlLayer); }

    void CreateCharacter() { addGirl(std::make_shared<MakeupGirl>()); }
    void CreateBottomPannel();

    void touchBar(const Touch& touch);
    void Start_Vocal();
    void PlayVocal();

    void itemPutOn(int item) override;
    void schedulePraise() override { after(1.0f, &MakeUp::PlayVocal); }
    void celebrate() override;

    CategoryBar* categoryBar = nullptr;
    /// The opening line, a prompt or a praise: whichever she said last.
    EffectId lastVoiceId = 0;
};

} // namespace velvetine
