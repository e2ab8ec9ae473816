#pragma once

#include "app/Prelude.h"
#include "spa/SpaToolSlot.h"

#include <map>
#include <vector>

namespace velvetine {

/// The counter along the bottom of the screen: its pages of tools and the arrows that turn them.
/// A piece that is on another page, or in the hand, has scale 0.
class SpaPanel {
public:
    enum class Turn { None, Back, Forward };

    /// The first page pops in after a second.
    explicit SpaPanel(Node& screen);

    /// The turn that a touch at this point asks for.
    Turn turnAt(Vec2 point) const;
    void turn(Turn turn);

    /// The usable tool at this point, if there is one.
    SpaToolSlot toolAt(Vec2 point) const;
    Vec2 placeOf(SpaToolSlot slot) const { return panelTool.at(slot)->position(); }
    /// Whether the slot is popping in, or waiting for its tool to come back.
    bool isBusy(SpaToolSlot slot) const { return panelTool.at(slot)->isBusy(); }

    /// A tool that is not usable is dimmed.
    void setUsable(SpaToolSlot slot, bool usable);
    bool isUsable(SpaToolSlot slot) const;

    void take(SpaToolSlot slot);
    void restoreAfter(SpaToolSlot slot, float seconds);
    /// Like restoreAfter(), but dimmed: its work is done.
    void retireAfter(SpaToolSlot slot, float seconds);

private:
    void addPage(SpaPanelPage page);
    Sprite* addPiece(SpaPanelPage page, const char* picture, Vec2 at);
    /// The slot's own sprite, and for the nose strip's box also the strip on it.
    std::vector<Sprite*> spritesOf(SpaToolSlot slot) const;
    /// Pops the current page's pieces in, in place of all others.
    void Next_Previous_Touch();
    void dimArrows();

    Sprite* nextArrow = nullptr;
    Sprite* previousArrow = nullptr;
    Sprite* panelNoseStrip = nullptr;
    Sprite* dotBottle = nullptr;
    std::map<SpaToolSlot, Sprite*> panelTool;
    std::map<SpaPanelPage, Layer*> pageLayer;
    SpaPanelPage spaPage = kSpaPages.front();
};

} // namespace velvetine
