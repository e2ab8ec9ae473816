#include "makeup/CategoryBar.h"

#include "toolkit/Factories.h"

namespace velvetine {
namespace {

// The places are this low because the screen's squeeze lifts them into view.
constexpr Vec2 categoryBarBack{384, -13};
constexpr Pager::Arrow barNextArrow{"nextBtn.png", {721, 34}};
constexpr Pager::Arrow barPrevArrow{"PrevBtn.png", {45, 35}};
// The last thumbnail is a blank: there are only nine categories.
constexpr Vec2 categoryThumbPos[] = {{234, 33}, {527, 13}, {242, 80}, {515, 36}, {241, 52},
                                     {510, 30}, {265, 33}, {554, 47}, {384, 60}, {516, 0}};

} // namespace

CategoryBar::CategoryBar()
    : Pager({.perPage = 2, .arrowScale = 1.25f, .arrowScaleAfterPress = 1.2f}) {
    createSprite(this, "DownPenal.png", layout(categoryBarBack.x, categoryBarBack.y));
    addArrows(barNextArrow, barPrevArrow);
    for (const Vec2 place : categoryThumbPos) {
        addThumb(formatted("DownPnlThum%d.png", thumbCount()), place);
    }
    showFirstPage();
}

void CategoryBar::turnPage(Turn turn) {
    const int CountValue = pageAfter(turn);
    const int BottomCounter = pageEnd();
    logDebug(turn == Turn::Forward
                 ? formatted("CountValue && BottomCounter == %d , %d", CountValue, BottomCounter)
                 : formatted("CountValue  Minus== %d", CountValue));
    Pager::turnPage(turn);
    if (turn == Turn::Forward) {
        logDebug(formatted("BottomCounter is 55552== %d", pageEnd()));
    }
}

} // namespace velvetine
