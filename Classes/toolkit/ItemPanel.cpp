/*
 * Builds a paged column of thumbnails with its back and arrows, and moves the whole layer in and
 * out sideways, while the turning of pages is left to Pager.
 */
#include "toolkit/ItemPanel.h"

#include "toolkit/Factories.h"

namespace velvetine {
namespace {

constexpr float kSlide = 500;
constexpr int kAboveThumbs = 1;

} // namespace

ItemPanel::ItemPanel(const ItemPanelSpec& spec, bool open)
    : Pager({.perPage = spec.itemsPerPage,
             .arrowScale = spec.frame.arrowScale,
             .arrowScaleAfterPress = 1.25f}) {
    const ItemPanelFrame& frame = spec.frame;
    createSprite(this, "Side_Panel.png", layout(frame.panelBack.x, frame.panelBack.y));
    addArrows({"RightDown.png", frame.panelDownArrow}, {"RightUp.png", frame.panelUpArrow},
              kAboveThumbs);
    for (int index = 0; index < spec.itemCount; ++index) {
        // With 5 items to a page, index 7 gets slot 2, the place that index 2 has on the first
        // page.
        const auto slot = static_cast<float>(index % spec.itemsPerPage);
        addThumb(formatted(spec.thumbnail, index + spec.numberingBase),
                 spec.panelBase - Vec2{0, slot * spec.itemSpacing});
    }
    showFirstPage();
    setPosition(layout(open ? 0 : kSlide, 0));
}

void ItemPanel::slideIn() {
    showFirstPage();
    // Both slides are relative moves, so slideIn and slideOut must take turns.
    run(moveBy(0.5f, layout(-kSlide, 0), easeSineOut));
}

void ItemPanel::slideOut() {
    run(moveBy(0.3f, layout(kSlide, 0), easeSineIn));
}

Sprite* ItemPanel::itemThumb(int item) const {
    // Items count from 1, thumbnails from 0.
    return item >= 1 && item <= thumbCount() ? thumb(item - 1) : nullptr;
}

} // namespace velvetine
