#pragma once

#include "toolkit/Pager.h"

namespace velvetine {

/// All of an item panel but its items.
struct ItemPanelFrame {
    Vec2 panelBack;
    Vec2 panelDownArrow;
    Vec2 panelUpArrow;
    float arrowScale;
    int z;
};

struct ItemPanelSpec {
    const char* thumbnail; ///< A template that takes the item's index plus `numberingBase`.
    int numberingBase;
    int itemCount;
    int itemsPerPage;
    float itemSpacing;
    Vec2 panelBase; ///< The top slot of the column that all pages share.
    ItemPanelFrame frame;
};

/// The items of one category, in a paged column at the right edge of the screen.
class ItemPanel final : public Pager {
public:
    /// Unless it is `open`, it waits beyond the edge.
    ItemPanel(const ItemPanelSpec& spec, bool open);

    /// Comes in on its first page.
    void slideIn();
    void slideOut();

    /// The thumbnail of an item, by its number in the look. Null for 0, and for an item that only
    /// another screen offers.
    Sprite* itemThumb(int item) const;
};

} // namespace velvetine
