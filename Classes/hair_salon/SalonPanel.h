#pragma once

#include "app/Prelude.h"
#include "hair_salon/HairTool.h"

#include <vector>

namespace velvetine {

/// From 1 to 7.
using ToolPanelPage = int;

/// The dressing table: seven pages of tools and colour bottles, of which exactly one is armed and
/// wiggles.
class SalonPanel {
public:
    enum class Tap { Missed, TurnedPage, ArmedTool };

    /// The small pictures that stand on it.
    static std::vector<std::string> pictures();

    explicit SalonPanel(Node& salon);

    /// Answers a tap at a point of the salon's layer.
    Tap tap(Vec2 point);

    HairTool armedTool() const { return toolArmed->tool; }
    /// The colour in the armed bottle.
    Color currentTint() const { return toolArmed->parts.back()->tint(); }

    /// While the shower is at her head, its picture on the table stops spraying.
    void showShowerAtWork(bool atWork) { showerSpray_->setVisible(!atWork); }

private:
    /// A tool, or a bottle, which is two sprites moving as one.
    struct Item {
        HairTool tool;
        ToolPanelPage page;
        bool leadsPage; ///< Armed when its page is turned to.
        Vec2 home;
        Sprite* shadow;
        std::vector<Sprite*> parts;
    };

    void addTools(Node& salon);
    void addBottles(Node& salon);

    void turnPage(Sprite& arrow, int step);
    void showPage(ToolPanelPage page);
    void arm(const Item& chosen, float rise);
    /// Puts every item back in its place, at rest.
    void ResetAllFlag();
    /// Only what stands on the table casts a shadow.
    void Check_Shadow();

    std::vector<Item> items_;
    ToolPanelPage panelPage = 0;
    const Item* toolArmed = nullptr;
    Sprite* nextArrow = nullptr;
    Sprite* previousArrow = nullptr;
    Sprite* showerSpray_ = nullptr;
};

} // namespace velvetine
