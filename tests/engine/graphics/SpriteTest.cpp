/*
 * Draws sprites and bars into a small frame and reads single pixels back, or steps time and reads
 * the node's state. The picture from quarters() has a different colour in each quarter, so one
 * pixel tells which part of it lies there. Each case sets all the properties it depends on, as one
 * node serves the whole table.
 */
#include "GraphicsTest.h"
#include "engine/graphics/GraphicsActions.h"
#include "engine/graphics/ProgressBar.h"

namespace velkit {
namespace {

using SpriteTest = GraphicsTest;

// Rotation is clockwise: at 90 degrees the blue bottom left quarter arrives at the top left, and
// the white bottom right one at the bottom left.
TEST_F(SpriteTest, FlipsAndTurnsAboutItsCentre) {
    const struct {
        bool flipX, flipY;
        float rotation;
        Color topLeft, bottomLeft;
    } cases[] = {{false, false, 0, Red, Blue},
                 {true, false, 0, Green, White},
                 {false, true, 0, Blue, Red},
                 {true, true, 0, White, Green},
                 {false, false, 90, Blue, White}};
    const auto sprite = put(Sprite::create(quarters()));
    for (const auto& each : cases) {
        sprite->setFlipX(each.flipX);
        sprite->setFlipY(each.flipY);
        sprite->setRotation(each.rotation);
        shoot();
        EXPECT_THAT(colorAt({31, 68}), LooksLike(each.topLeft));
        EXPECT_THAT(colorAt({31, 31}), LooksLike(each.bottomLeft));
    }
}

TEST_F(SpriteTest, AnAnimationShowsEachFrameAtItsSizeAndKeepsTheLast) {
    const auto sprite = put(Sprite::create(quarters()));
    // Frames change at 0.2 and 0.4 s and the run ends at 0.6 s. The loop looks at 0.1, 0.3, 0.5
    // and 0.7 s, in the middle of each frame and once after the end.
    sprite->run(animate({picture("1.png", 2, 2, Red), picture("2.png", 4, 4, Red), picture("3.png", 6, 8, Red)}, 0.2f));
    for (const char* expected : {"1.png", "2.png", "3.png", "3.png"}) {
        wait(0.1);
        EXPECT_EQ(sprite->imageName(), expected);
        wait(0.1);
    }
    EXPECT_FALSE(sprite->isRunningActions());
    EXPECT_EQ(sprite->contentSize(), (Size{6, 8}));
}

// The samples lie close to the middle, where the quarters meet. A picture squeezed into the lower
// half would show red at {48, 48} instead of blue. A percentage of 250 looks like a full bar.
TEST_F(SpriteTest, ABarUncoversItsPictureWithoutSquashingIt) {
    const struct {
        Point midpoint, rate;
        float percentage;
        Color topLeft, bottomLeft, bottomRight;
    } cases[] = {{{0.5f, 0}, {0, 1}, 0, Black, Black, Black},
                 {{0.5f, 0}, {0, 1}, 50, Black, Blue, White},
                 {{0, 0.5f}, {1, 0}, 50, Red, Blue, Black},
                 {{0, 0.5f}, {1, 0}, 250, Red, Blue, White}};
    const auto bar = put(ProgressBar::create(quarters()));
    for (const auto& each : cases) {
        bar->setMidpoint(each.midpoint);
        bar->setChangeRate(each.rate);
        bar->setPercentage(each.percentage);
        shoot();
        EXPECT_THAT(colorAt({48, 51}), LooksLike(each.topLeft));
        EXPECT_THAT(colorAt({48, 48}), LooksLike(each.bottomLeft));
        EXPECT_THAT(colorAt({51, 48}), LooksLike(each.bottomRight));
    }
}

TEST_F(SpriteTest, ProgressStartsFromTheBarUnlessToldWhere) {
    const auto bar = put(ProgressBar::create(quarters()));
    bar->setPercentage(40);
    bar->run(progressTo(1, 100));
    wait(0.5);
    // Halfway from 40 to 100 is 70. At 60 ticks a second the bar gains 1 a tick, which the
    // tolerance covers.
    EXPECT_NEAR(bar->percentage(), 70, 1.1);
    wait(0.6);
    EXPECT_EQ(bar->percentage(), 100);
    // The bar stands at 100 here, so a start from its own value would give 50 halfway instead of
    // 10.
    bar->run(progressFromTo(1, 20, 0));
    wait(0.5);
    EXPECT_NEAR(bar->percentage(), 10, 0.5);
}

}  // namespace
}  // namespace velkit
