/*
 * Feeds presses and drags to a gesture layer and compares the gestures it reports. Spy appends a
 * word for each one to a string, and Gestures::seen waits, then returns and empties that string,
 * so every case starts from nothing.
 */
#include "kit/GestureLayer.h"
#include "support/GameTest.h"

namespace {

struct Spy : GestureLayer {
    Spy() { setTouchEnabled(true); }
    void onTapGesture(Point) override { seen += "tap"; }
    void onDoubleTapGesture(Point) override { seen += "double"; }
    void onLongTapGesture(Point) override { seen += "long"; }
    void onSwipeGesture(TouchDirection direction, float, float swipeSpeed) override {
        // Indexed by the value of the direction, so the words must stay in the order of
        // TouchDirection.
        seen += std::array{"right", "left", "down", "up"}[direction];
        speed = swipeSpeed;
    }

    std::string seen;
    float speed = 0;
};

struct Gestures : GameTest {
    std::string seen() {
        game->wait(0.5);
        return std::exchange(spy->seen, "");
    }

    Ref<Spy> spy = openEmptyScene()->addChild(std::make_shared<Spy>());
};

TEST_F(Gestures, ADragIsASwipeOnlyIfLongAndQuickEnough) {
    // Sideways 31 is enough and upwards 24, but {30, 25} and {99, 99} are too slanted to count. A
    // drag of 300 in 0.6 s is too slow, and one of 2.1 s is a long tap.
    const struct {
        Point offset;
        double seconds;
        const char* gesture;
    } cases[] = {{{31, 0}, 0.4, "right"}, {{-31, 5}, 0.4, "left"}, {{0, 24}, 0.1, "up"}, {{3, -24}, 0.1, "down"},
                 {{30, 25}, 0.1, ""},     {{99, 99}, 0.1, ""},     {{300, 0}, 0.6, ""},  {{300, 0}, 2.1, "long"}};
    for (const auto& each : cases) {
        game->drag({500, 400}, Point{500, 400} + each.offset, each.seconds);
        EXPECT_EQ(seen(), each.gesture) << each.offset.x << ", " << each.offset.y;
    }
}

TEST_F(Gestures, QuickPressesAreCountedTogether) {
    int presses = 0;
    // Three quick presses give nothing at all, not a double tap followed by a tap.
    for (const char* gesture : {"tap", "double", ""}) {
        ++presses;
        for (int press = 0; press < presses; ++press) {
            game->down({500, 400});
            game->up();
        }
        EXPECT_EQ(seen(), gesture);
    }
}

TEST_F(Gestures, ASwipeThatTakesNoTimeHasAFiniteSpeed) {
    // Called directly, so no time passes between the two touches and distance divided by time
    // would not be finite.
    spy->touchesBegan({{.location = {100, 100}}});
    spy->touchesEnded({{.location = {400, 100}}});
    EXPECT_EQ(seen(), "right");
    EXPECT_TRUE(std::isfinite(spy->speed));
}

}  // namespace
