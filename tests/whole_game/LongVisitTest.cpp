/*
 * Opens every screen in kScreenNames, counts its nodes once it has settled, and requires the same
 * count after a long idle wait.
 */
#include "tests/support/GameTest.h"

namespace velvetine {
namespace {

using LongVisitTest = GameTest;

TEST_F(LongVisitTest, NoScreenGrowsWhileSheSitsIdle) {
    for (const auto& [name, screen] : kScreenNames) {
        game->open(screen);
        game->wait(12);
        const int nodes = game->nodeCount();
        game->wait(300);
        EXPECT_EQ(game->nodeCount(), nodes) << name;
    }
}

} // namespace
} // namespace velvetine
