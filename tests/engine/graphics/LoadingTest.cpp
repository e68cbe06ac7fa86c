// Pictures are decoded on workers as soon as they are asked for, and uploaded a few rows a frame ahead of their first
// draw. Whatever that has reached, a frame shows every picture whole.
#include <GLES2/gl2.h>

#include <thread>

#include "GraphicsTest.h"
#include "engine/graphics/GlRenderer.h"
#include "engine/graphics/GraphicsActions.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Clock.h"

namespace velkit {
namespace {

/// Each frame uploads ahead at most half its 80000 pixels, so these take eight frames.
constexpr int Width = 300, Height = 1000, Band = 50;

class LoadingTest : public GraphicsTest {
protected:
    LoadingTest() : GraphicsTest({400, 200}) {
        Clock::follow([this] { return seconds_; });
    }
    ~LoadingTest() override { Clock::follow({}); }

    /// Draws frames at the rate given for as long as given, by the clock that the renderer's rules go by.
    void play(double seconds, int framesASecond = 60) {
        for (long frame = std::lround(seconds * framesASecond); frame > 0; --frame) {
            seconds_ += 1.0 / framesASecond;
            shoot();
        }
    }

    /// Top and bottom rows of their own colours, so that a picture uploaded only in part shows.
    std::string banded(const std::string& name, Color top, Color bottom) {
        return picture(name, Width, Height, [&](int, int y) {
            return y < Band ? top : y >= Height - Band ? bottom : Green;
        });
    }

    /// Shown 60 x 40 over the middle of the frame.
    Ref<Sprite> hidden(const std::string& name) {
        const Ref<Sprite> sprite = put(Sprite::create(name));
        sprite->setScale(0.2f, 0.04f);
        sprite->setVisible(false);
        return sprite;
    }

    /// Starts a fade to a scene that shows the picture where `hidden` puts it. The incoming scene is hidden, as in the
    /// fade's first half.
    static Ref<Scene> fadeToSceneThatShows(const std::string& name) {
        const Ref<Scene> incoming = Scene::create();
        const Ref<Sprite> sprite = incoming->addChild(Sprite::create(name));
        sprite->setPosition({50, 50});
        sprite->setScale(0.2f, 0.04f);
        Director::shared().replaceScene(std::make_shared<TransitionScene>(10, incoming));
        Director::shared().tick();
        incoming->setVisible(false);
        return incoming;
    }

    void expectWhole(const std::string& why) {
        EXPECT_THAT(colorAt({50, 50 + 19}), LooksLike(Red)) << why;
        EXPECT_THAT(colorAt({50, 50}), LooksLike(Green)) << why;
        EXPECT_THAT(colorAt({50, 50 - 19}), LooksLike(Blue)) << why;
    }

    /// Time for the workers to decode what is asked for, so that the frames after upload it ahead. Nothing below
    /// depends on it but how far the upload has got.
    static void letWorkersDecode() { dynamic_cast<GlRenderer&>(Renderer::current()).waitForDecoding(); }

    static int glTextureCount() {
        int count = 0;
        for (GLuint id = 1; id < 256; ++id) count += glIsTexture(id);
        return count;
    }

    /// A picture uploaded over several frames has a texture for each frame's rows.
    static int picturesHeld() { return dynamic_cast<GlRenderer&>(Renderer::current()).picturesHeld(); }

private:
    double seconds_ = 0;
};

TEST_F(LoadingTest, APictureIsWholeInTheFirstFrameThatShowsItHoweverFarItsLoadingHasGone) {
    for (int framesBefore = 0; framesBefore < 10; ++framesBefore) {
        const std::string name = banded("picture" + std::to_string(framesBefore) + ".png", Red, Blue);
        const Ref<Sprite> sprite = hidden(name);
        // Others that keep the workers busy.
        for (int i = 0; i < 4; ++i) hidden(banded(name + std::to_string(i) + ".png", Blue, Red));
        if (framesBefore % 2 == 1) letWorkersDecode();
        for (int frame = 0; frame < framesBefore; ++frame) shoot();
        sprite->setVisible(true);
        shoot();
        expectWhole(std::to_string(framesBefore) + " frames before");
        scene->removeAllChildren();
        TextureCache::shared().clear();
    }
}

TEST_F(LoadingTest, APictureUploadedOverSeveralFramesLooksTheSameAsOneUploadedAtOnce) {
    // Rows of two colours, so that a row filtered wrongly at the edge of a band shows. Each frame uploads a quarter.
    const auto stripes = [&](const std::string& name) {
        return picture(name, 400, 400, [](int, int y) { return y % 2 == 0 ? Red : Blue; });
    };
    Ref<Sprite> inBands = hidden(stripes("in-bands.png"));
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 1) letWorkersDecode();
        shoot();
    }
    const int bands = glTextureCount();
    ASSERT_GT(bands, 1);
    ASSERT_EQ(picturesHeld(), 1);

    Ref<Sprite> atOnce = put(Sprite::create(stripes("at-once.png")));
    inBands->setVisible(true);
    // Side by side, and squeezed by a ratio that puts some pixel of the frame across each edge of a band.
    for (const float y : {50.0f, 50.1f, 50.2f, 50.3f, 50.4f}) {
        inBands->setPosition({25, y});
        atOnce->setPosition({75, y});
        for (const Ref<Sprite>& sprite : {inBands, atOnce}) sprite->setScale(0.125f, 0.237f);
        shoot();
        ASSERT_EQ(glTextureCount(), bands + 1) << "the one shown at once is uploaded whole";
        for (float row = 0.25f; row < 100; row += 0.5f) {
            const Color left = colorAt({25, row}), right = colorAt({75, row});
            ASSERT_THAT(left, LooksLike(right)) << "at " << row << " with the picture at " << y;
        }
    }

    scene->removeAllChildren();
    inBands.reset();
    atOnce.reset();
    TextureCache::shared().clear();
    shoot();
    EXPECT_EQ(glTextureCount(), 0) << "every band goes with its picture";
}

TEST_F(LoadingTest, EmptyingTheCacheWhileDecodesRunHarmsNoSpriteAndKeepsNothingElse) {
    for (int i = 0; i < 12; ++i) TextureCache::shared().get(banded("dropped" + std::to_string(i) + ".png", Red, Blue));
    Ref<Sprite> kept = hidden(banded("kept.png", Red, Blue));
    TextureCache::shared().clear();
    for (int frame = 0; frame < 8; ++frame) shoot();
    kept->setVisible(true);
    shoot();
    expectWhole("a sprite holds it");
    EXPECT_EQ(picturesHeld(), 1);

    kept->removeFromParent();
    kept.reset();
    TextureCache::shared().clear();
    shoot();
    EXPECT_EQ(glTextureCount(), 0);
}

TEST_F(LoadingTest, PicturesCaughtHalfLoadedWhenTheSurfaceGoesAreWholeOnTheNewOne) {
    const Ref<Sprite> shown = put(Sprite::create(banded("shown.png", Red, Blue)), {50, 80});
    shown->setScale(0.1f, 0.02f);
    shoot();
    for (int framesBefore = 0; framesBefore < 10; ++framesBefore) {
        const Ref<Sprite> sprite = hidden(banded("picture" + std::to_string(framesBefore) + ".png", Red, Blue));
        if (framesBefore % 2 == 1) letWorkersDecode();
        for (int frame = 0; frame < framesBefore; ++frame) shoot();

        recreateSurface();
        sprite->setVisible(true);
        shoot();
        expectWhole(std::to_string(framesBefore) + " frames before");
        EXPECT_THAT(colorAt({50, 80}), LooksLike(Green)) << "drawn before the surface went";
        sprite->removeFromParent();
    }
}

TEST_F(LoadingTest, ALargePictureLongFarFromTheScreenIsLetGoOfAndMadeReadyAgainAsItComesNear) {
    // A frame's worth of pixels each, shown 60 x 40 over the middle.
    const auto large = [this](const std::string& name) {
        const Ref<Sprite> sprite = put(Sprite::create(picture(name, 200, 400, Red)));
        sprite->setScale(0.3f, 0.1f);
        return sprite;
    };
    const Ref<Sprite> wanderer = large("wanderer.png"), tucked = large("tucked.png");
    const Ref<Sprite> small = put(Sprite::create(picture("small.png", 20, 20, Blue)), {90, 90});
    shoot();
    ASSERT_EQ(picturesHeld(), 3);

    // Out of sight in two ways: far along the scene, and in a hidden part of it. The design space is 100 x 100.
    wanderer->setPosition({50 + 300, 50});
    small->setPosition({90 + 300, 90});
    tucked->setVisible(false);
    // Half a second, on a device that draws twice the usual frames.
    play(0.45, 120);
    EXPECT_EQ(picturesHeld(), 3) << "not yet";
    play(0.1, 120);
    EXPECT_EQ(picturesHeld(), 2) << "only the large one far away is let go of";

    wanderer->setPosition({50 + 100, 50});
    shoot();
    letWorkersDecode();
    for (int frame = 0; frame < 4; ++frame) shoot();
    EXPECT_EQ(picturesHeld(), 3) << "within a screen of the screen, it is uploaded again before it is shown";

    wanderer->setPosition({50, 50});
    shoot();
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Red));
}

TEST_F(LoadingTest, ALargePictureUnseenForFiveSecondsIsLetGoOfUnlessKeptReadyAndIsWholeWhenShownAgain) {
    // However many frames a second the device draws.
    for (const int framesASecond : {30, 60, 120}) {
        const std::string rate = std::to_string(framesASecond) + " frames a second";
        const Ref<Sprite> tucked = hidden(banded("tucked" + rate + ".png", Red, Blue)),
                          kept = hidden(banded("kept" + rate + ".png", Red, Blue));
        Renderer::current().keepReady(TextureCache::shared().get("kept" + rate + ".png"));
        for (const Ref<Sprite>& sprite : {tucked, kept}) sprite->setVisible(true);
        shoot();
        for (const Ref<Sprite>& sprite : {tucked, kept}) sprite->setVisible(false);
        play(4.9, framesASecond);
        EXPECT_EQ(picturesHeld(), 2) << "not yet, at " << rate;
        play(0.2, framesASecond);
        EXPECT_EQ(picturesHeld(), 1) << "only the one kept ready, at " << rate;

        tucked->setVisible(true);
        shoot();
        expectWhole("shown again, at " + rate);
        scene->removeAllChildren();
        TextureCache::shared().clear();
        shoot();
    }
}

TEST_F(LoadingTest, PicturesThatMayBeShownAreDecodedAheadWhileAllThatAreHeldHoldTwelveFramesWorth) {
    // A frame and a half's worth each: past the first two frames' worth, eight fit into twelve.
    std::vector<Ref<Sprite>> views;
    for (int i = 0; i < 10; ++i) views.push_back(hidden(picture("view" + std::to_string(i) + ".png", 300, 400, Red)));
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 4 == 1) letWorkersDecode();
        shoot();
    }
    EXPECT_EQ(picturesHeld(), 8);
    views.back()->setVisible(true);
    shoot();
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Red)) << "one left waiting is drawn whole";
}

TEST_F(LoadingTest, APictureLetGoOfAsLongUnseenWaitsItsTurnToBeMadeReadyAgain) {
    // Small enough to be decoded ahead on the chance that it is shown again.
    const Ref<Sprite> view = hidden(picture("view.png", 300, 400, Red));
    view->setVisible(true);
    shoot();
    view->setVisible(false);
    play(5.2);
    letWorkersDecode();
    for (int frame = 0; frame < 8; ++frame) shoot();
    EXPECT_EQ(picturesHeld(), 1) << "let go of after five seconds, and uploaded again ahead";
}

TEST_F(LoadingTest, APictureThatTheIncomingSceneHoldsHiddenIsMadeReadyAgainOnceTheFadeLetsGoOfIt) {
    const Ref<Sprite> shown = put(Sprite::create(picture("shared.png", 300, 400, Red)));
    shown->setScale(0.2f, 0.1f);
    shoot();
    const Ref<Scene> incoming = Scene::create();
    incoming->addChild(Sprite::create("shared.png"))->setVisible(false);
    Director::shared().replaceScene(std::make_shared<TransitionScene>(10, incoming));
    Director::shared().tick();
    incoming->setVisible(false);
    shoot();
    // As at the fade's middle: neither scene draws it now.
    scene->setVisible(false);
    incoming->setVisible(true);
    shoot();
    letWorkersDecode();
    for (int frame = 0; frame < 8; ++frame) shoot();
    EXPECT_EQ(picturesHeld(), 1);
}

TEST_F(LoadingTest, APictureThatComesWithinAScreenOfTheScreenIsMadeReadyHoweverLarge) {
    // Too large to be decoded ahead merely on the chance that it is drawn. The design space is 100 x 100.
    const Ref<Sprite> coming = hidden(banded("coming.png", Red, Blue));
    coming->setPosition({50 + 300, 50});
    coming->setVisible(true);
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 1) letWorkersDecode();
        shoot();
    }
    EXPECT_EQ(picturesHeld(), 0) << "far away";

    coming->setPosition({50 + 100, 50});
    for (int frame = 0; frame < 12; ++frame) {
        if (frame == 1) letWorkersDecode();
        shoot();
    }
    EXPECT_EQ(picturesHeld(), 1) << "within a screen, and uploaded whole before it is shown";
    coming->setPosition({50, 50});
    shoot();
    expectWhole("scrolled in");
}

TEST_F(LoadingTest, AnAnimationHasItsNextPictureReadyBeforeItShowsIt) {
    // Each is too large to be decoded ahead merely on the chance that it is drawn.
    const std::vector<std::string> frames{banded("first.png", Red, Blue), banded("second.png", Blue, Red),
                                          banded("third.png", Red, Blue)};
    const Ref<Sprite> sprite = hidden(frames[0]);
    sprite->setVisible(true);
    sprite->run(animate(frames, 1));
    Director::shared().tick();
    for (int frame = 0; frame < 12; ++frame) {
        if (frame == 1) letWorkersDecode();
        shoot();
    }
    EXPECT_EQ(picturesHeld(), 2) << "the first and the second, not yet the third";
    wait(1);
    for (int frame = 0; frame < 12; ++frame) {
        if (frame == 1) letWorkersDecode();
        shoot();
    }
    EXPECT_EQ(picturesHeld(), 3) << "the third too, while the second is shown";
}

TEST_F(LoadingTest, AFadeLetsGoOfWhatTheOutgoingSceneHidesButNotOfWhatTheIncomingOneShows) {
    Ref<Sprite> shown = hidden(banded("shown.png", Red, Blue)), gone = hidden(banded("gone.png", Red, Blue)),
                shared = hidden(banded("shared.png", Red, Blue));
    for (const Ref<Sprite>& sprite : {shown, gone, shared}) sprite->setVisible(true);
    shoot();
    for (const Ref<Sprite>& sprite : {gone, shared}) sprite->setVisible(false);
    shoot();
    ASSERT_EQ(picturesHeld(), 3);

    const Ref<Scene> incoming = fadeToSceneThatShows("shared.png");
    shoot();
    EXPECT_EQ(picturesHeld(), 2) << "the one that the outgoing scene shows, and the one the incoming scene will";
    incoming->setVisible(true);
    shoot();
    expectWhole("the shared one");
}

TEST_F(LoadingTest, AsAFadeBeginsTheOutgoingSceneKeepsOnlyWhatItDrawsAndMakesNothingMoreReady) {
    const Ref<Sprite> shown = hidden(banded("shown.png", Red, Blue)), beside = hidden(banded("beside.png", Red, Blue)),
                      faded = hidden(banded("faded.png", Red, Blue));
    for (const Ref<Sprite>& sprite : {shown, beside, faded}) sprite->setVisible(true);
    shoot();
    // Within a screen of the screen, and on it but faded out: a scene that stays may yet show them.
    beside->setPosition({50 + 100, 50});
    faded->setOpacity(0);
    for (int frame = 0; frame < 10; ++frame) shoot();
    ASSERT_EQ(picturesHeld(), 3);

    const Ref<Scene> incoming = fadeToSceneThatShows(banded("incoming.png", Blue, Red));
    // Long enough to upload all four.
    for (int frame = 0; frame < 40; ++frame) {
        if (frame % 4 == 1) letWorkersDecode();
        shoot();
    }
    EXPECT_EQ(picturesHeld(), 2) << "what the outgoing scene draws, and what the incoming one will show";
    expectWhole("the outgoing scene, drawn as it was");
}

TEST_F(LoadingTest, OnceAFadeHidesTheOutgoingSceneItLetsGoOfWhatOnlyThatSceneShowed) {
    const Ref<Sprite> gone = hidden(banded("gone.png", Red, Blue)), shared = hidden(banded("shared.png", Red, Blue));
    for (const Ref<Sprite>& sprite : {gone, shared}) sprite->setVisible(true);
    shoot();

    const Ref<Scene> incoming = fadeToSceneThatShows("shared.png");
    shoot();
    ASSERT_EQ(picturesHeld(), 2) << "both shown by the outgoing scene";

    // As at the fade's middle.
    scene->setVisible(false);
    incoming->setVisible(true);
    shoot();
    EXPECT_EQ(picturesHeld(), 1);
    expectWhole("the shared one");
}

TEST_F(LoadingTest, AHiddenIncomingSceneHasWhatItShowsOnTheScreenMadeReady) {
    // Each is too large to be decoded ahead merely on the chance that it is drawn.
    const Ref<Scene> incoming = Scene::create();
    for (const Point at : {Point{50, 50}, Point{400, 50}}) {
        const Ref<Sprite> sprite =
            incoming->addChild(Sprite::create(banded(at.x < 100 ? "on.png" : "off.png", Red, Blue)));
        sprite->setPosition(at);
        sprite->setScale(0.1f);
    }
    Director::shared().replaceScene(std::make_shared<TransitionScene>(10, incoming));
    Director::shared().tick();
    incoming->setVisible(false);
    for (int frame = 0; frame < 20; ++frame) {
        if (frame == 1) letWorkersDecode();
        shoot();
    }
    EXPECT_EQ(picturesHeld(), 1) << "the one on the screen, uploaded before it is shown";
    incoming->setVisible(true);
    shoot();
    EXPECT_THAT(colorAt({50, 50}), LooksLike(Green));
}

}  // namespace
}  // namespace velkit
