#pragma once

#include "makeup/MakeupGirl.h"
#include "toolkit/StylingActivity.h"

namespace velvetine {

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

    void touchBar(const Touch& touch);
    void PlayVocal();

    void itemPutOn(int item) override;
    void schedulePraise() override { after(1.0f, &MakeUp::PlayVocal); }
    void celebrate() override;

    Pager* const categoryBar;
};

} // namespace velvetine
