#pragma once

#include "toolkit/HintAnimation.h"
#include "toolkit/HueSlider.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/Screen.h"
#include "toolkit/StylingRules.h"

namespace velvetine {

/// What the makeup and the dress-up share: the girl, an item panel for each category, the hue
/// slider, and the count of the categories used. A wobble marks the chosen category and what is
/// worn. The screen that derives from it brings the girl, the category buttons and its own.
///
/// Categories are numbered from 1, like the items of the look.
class StylingActivity : public Activity {
public:
    /// An item is chosen where a touch ends, wherever it began.
    void touchEnded(const Touch& touch) override;

protected:
    /// The rules must outlive the screen.
    explicit StylingActivity(const StylingRules& rules);

    void addGirl(std::shared_ptr<Girl> girl) { girlLayer = add(std::move(girl), rules_.girlZ); }
    /// Builds the item panels, with the first one open; the girl must be there. The thumbnails of
    /// `categoryButtons` stand for the categories, in order.
    void CreateSidePannel(Pager* categoryButtons);
    Sprite* addButton(const char* picture, Vec2 position, int z);
    /// The scale at which the buttons rest.
    static Vec2 buttonScale() { return layout(IsAsus ? 1 : 1.2f, 1.1f); }

    // Answers to a beginning touch.
    void pressHome(const Route& route);
    void pressExit(Sprite& button, ActionPtr bounce, const Route& route);
    /// The point is in the pager's space.
    void touchArrows(Pager& pager, Vec2 point);
    void touchPanelArrows(const Touch& touch);
    /// Gives the id of the category's prompt.
    EffectId selectCategory(int category);

    static EffectId playPraise();

    /// That category is about to take the selected one's place.
    virtual void categoryChosen(int /*category*/) {}
    /// An item is about to be put on or taken off.
    virtual void itemTapped() {}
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
    Girl* girlLayer = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* nextButton = nullptr;
    std::vector<ItemPanel*> itemPanel;
    int selectedCategory = 0; ///< 0 until the panels are built.

private:
    std::size_t selectedIndex() const { return static_cast<std::size_t>(selectedCategory - 1); }
    const StylingCategory& selected() const { return rules_.categories[selectedIndex()]; }
    ItemPanel& openPanel() const { return *itemPanel[selectedIndex()]; }
    Sprite* selectedButton() const { return categoryButtons_->thumb(selectedCategory - 1); }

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
};

} // namespace velvetine
