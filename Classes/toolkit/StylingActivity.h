#pragma once

#include "toolkit/HintAnimation.h"
#include "toolkit/HueSlider.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/Screen.h"
#include "toolkit/StylingRules.h"

namespace velvetine {

/// What the makeup and the dress-up share: the girl, an item panel for each category, the hue
/// slider, and the count of the categories used. A wobble marks the chosen category and what is
/// worn. The screen that derives from it brings the category buttons and its own.
///
/// Categories are numbered from 1, like the items of the look.
class StylingActivity : public Activity {
public:
    /// An item is chosen where a touch ends, wherever it began.
    void touchEnded(const Touch& touch) override;

protected:
    /// The rules must outlive the screen.
    StylingActivity(const StylingRules& rules, std::shared_ptr<Girl> girl);

    /// Builds the item panels, with the first one open. The thumbnails of `categoryButtons` stand
    /// for the categories, in order.
    void CreateSidePannel(Pager* categoryButtons);
    Sprite* addButton(const char* picture, Vec2 position, int z);
    /// The scale at which the buttons rest.
    static Vec2 buttonScale() { return layout(IsAsus ? 1 : 1.2f, 1.1f); }

    // Answers to a beginning touch.
    void pressHome(const Route& route);
    void pressExit(Sprite& button, ActionPtr bounce, const Route& route);
    Pager::Turn turnPage(Pager& pager, const Touch& touch);
    /// The category whose button is under the touch, unless it is the selected one.
    std::optional<int> newCategoryAt(const Touch& touch) const;
    void selectCategory(int category);

    ItemPanel& openPanel() const { return *itemPanel[selectedIndex()]; }
    void stopVoices() const;
    static EffectId playPraise();

    /// The selected category's piece has been given that item.
    virtual void itemPutOn(int item) = 0;
    virtual void schedulePraise() = 0;
    /// Runs once a visit, just before the closing line.
    virtual void celebrate() = 0;

    HintAnimation* const hints;
    ParticleSetup* const bursts;
    HueSlider* const hueSlider;
    Sprite* const hintHand;
    Sprite* const background;
    Girl* const girlLayer;
    Sprite* homeButton = nullptr;
    Sprite* nextButton = nullptr;
    std::vector<ItemPanel*> itemPanel;
    int selectedCategory = 1;
    EffectId lastVoiceId = 0;

private:
    std::size_t selectedIndex() const { return static_cast<std::size_t>(selectedCategory - 1); }
    const StylingCategory& selected() const { return rules_.categories[selectedIndex()]; }
    Sprite* selectedButton() const { return categoryButtons_->thumb(selectedCategory - 1); }

    void Start_Vocal();
    void valueChanged(float hue);
    void offerSlider();
    void tapItem(int item);
    void putOn(int item);
    void takeOff();
    void wear(int item);
    void CheckPArticle();

    const StylingRules& rules_;
    Pager* categoryButtons_ = nullptr;
    std::vector<bool> categoryUsed;
    bool completionShown = false;
    EffectId introVoiceId = 0;
};

} // namespace velvetine
