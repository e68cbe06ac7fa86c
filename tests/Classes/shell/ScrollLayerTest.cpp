/*
 * Checks a pager of three pages, each 1024 units wide: its opening move, the swipe that turns a
 * page, and the way pages follow the finger. FirstOpen is static and has to be set before the
 * pager is created.
 */
#include "shell/ScrollLayer.h"
#include "support/GameTest.h"

namespace {

class ScrollLayerTest : public GameTest {
protected:
    /// Three pages, which listen to the lower 600 units of the screen.
    void openPager(bool isFirst) {
        // True means that the opening move has been made already, so the pager skips it.
        ScrollLayer::FirstOpen = !isFirst;
        pager = openEmptyScene()->addChild(
            ScrollLayer::create({Node::create(), Node::create(), Node::create()}, 0, {0, 0, 1024, 600}));
    }

    void swipe(float distance, float endY = 300) {
        game->drag({400, 300}, {400 + distance, endY}, 0.1);
        game->wait(0.4);
    }

    Ref<ScrollLayer> pager;
};

TEST_F(ScrollLayerTest, TheOpeningMoveEndsOnTheFirstPageAndCannotBeDisturbed) {
    openPager(true);
    EXPECT_FLOAT_EQ(pager->x(), -9 * 1024);
    swipe(-300);
    game->wait(3);
    EXPECT_EQ(pager->position(), (Point{0, 80}));
    EXPECT_EQ(ScrollLayer::Which_Page, 1);

    swipe(-300);
    EXPECT_EQ(ScrollLayer::Which_Page, 2);
}

TEST_F(ScrollLayerTest, ASwipeOfMoreThanASeventhTurnsOnePageIfThereIsOne) {
    openPager(false);
    game->wait(0.6);
    // A seventh of 1024 is 146.3, so 146 stays and 147 turns. The swipe that ends at y = 700
    // leaves the listening area and turns nothing. The page changes three times (1 to 2, 2 to 3, 3
    // to 2), hence three flips.
    const struct {
        float distance;
        float endY;
        int page;
    } swipes[] = {{300, 300, 1},  {-146, 300, 1}, {-147, 300, 2}, {-300, 700, 2},
                  {-390, 300, 3}, {-300, 300, 3}, {146, 300, 3},  {147, 300, 2}};
    for (const auto& [distance, endY, page] : swipes) {
        swipe(distance, endY);
        EXPECT_EQ(pager->currentPage(), page) << distance;
        EXPECT_FLOAT_EQ(pager->x(), (1 - page) * 1024) << distance;
    }
    EXPECT_EQ(traced("sound window flip.mp3"), 3);
}

TEST_F(ScrollLayerTest, ThePagesFollowTheFingerOnlyInTheMiddleBand) {
    openPager(false);
    pager->GoToPage(2);
    game->wait(2.1);
    game->down({400, 300});
    // Page 2 rests at -1024, so 200 units of finger give -824; at x = 700 the page no longer
    // follows.
    game->move({600, 300});
    EXPECT_FLOAT_EQ(pager->x(), -824);
    game->move({700, 300});
    EXPECT_FLOAT_EQ(pager->x(), -824);
}

}  // namespace
