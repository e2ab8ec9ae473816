/*
 * Lays out the category buttons on top of the general pager, which the constructor first
 * configures, then fills with thumbnails and arrows, and last sets to its first page.
 */
#include "dressup/CategoryColumn.h"

namespace velvetine {
namespace {

constexpr int kPerPage = 5;
constexpr Vec2 kTopSlot{71, 765};
constexpr float kSpacing = 130;
constexpr Pager::Arrow columnDownArrow{"RightDown.png", {72, 147}};
constexpr Pager::Arrow columnUpArrow{"RightUp.png", {76, 863}};

} // namespace

CategoryColumn::CategoryColumn(int categoryCount)
    : Pager({.perPage = kPerPage,
             .arrowScale = 1.25f,
             .arrowScaleAfterPress = 1.2f,
             .growSeconds = 0.2f,
             .growEase = easeNone,
             .shrinkEase = easeNone}) {
    for (int index = 0; index < categoryCount; ++index) {
        // Every page uses the same five slots: index 0 lies at y 765, index 4 at 765 - 4 * 130 =
        // 245, and index 5 is back at 765, on the second page.
        addThumb(formatted("DressButton%d.png", index + 1),
                 kTopSlot - Vec2{0, static_cast<float>(index % kPerPage) * kSpacing});
    }
    addArrows(columnDownArrow, columnUpArrow);
    showFirstPage();
}

void CategoryColumn::turnPage(Turn turn) {
    // Taken before the base class turns the page, so that both log lines give the same number.
    const int columnPage = pageAfter(turn);
    if (turn == Turn::Forward) {
        logDebug(formatted("counteris111 %d", columnPage));
    }
    Pager::turnPage(turn);
    if (turn == Turn::Forward) {
        logDebug(formatted("counteris%d", columnPage));
    }
}

} // namespace velvetine
