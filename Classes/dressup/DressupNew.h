#pragma once

#include "toolkit/StylingActivity.h"

namespace velvetine {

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
    void randum_Appreciation() { playPraise(); }

    void itemPutOn(int item) override;
    void schedulePraise() override { after(0.2f, &DressupNew::randum_Appreciation); }
    void celebrate() override;

    Pager* const column_;
    Sprite* doneButton = nullptr;
    Sprite* shareButton = nullptr;
};

} // namespace velvetine
