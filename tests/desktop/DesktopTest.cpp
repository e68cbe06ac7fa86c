/*
 * Checks the desktop side in two halves. SDL events go through Controls and come out as touches on
 * a Pad, which writes them down as text in the game's units. DesktopBridge is installed with an
 * opener that notes addresses rather than opening them, and what a share prints is read from
 * standard output.
 */
#include <gmock/gmock.h>

#include "bridge/demoClass.h"
#include "desktop/Controls.h"
#include "desktop/DesktopBridge.h"
#include "engine/platform/Settings.h"
#include "kit/GameState.h"
#include "support/GameTest.h"

namespace {

using namespace velkit;
using testing::ElementsAre;

/// Writes down the touches that reach it.
struct Pad : Layer {
    void touchesBegan(const Touches& touches) override { note("down", touches); }
    void touchesMoved(const Touches& touches) override { note("move", touches); }
    void touchesEnded(const Touches& touches) override { note("up", touches); }

    // Rounded to whole units, so that a touch can be compared as text, such as "down 200 600".
    void note(const std::string& phase, const Touches& touches) {
        for (const Touch& touch : touches) {
            felt.push_back(phase + " " + std::to_string(std::lround(touch.location.x)) + " " +
                           std::to_string(std::lround(touch.location.y)));
        }
    }

    std::vector<std::string> felt;
};

class ControlsTest : public GameTest {
protected:
    ControlsTest() { pad->setTouchEnabled(true); }

    /// The window is half as large as the frame, as on a dense display.
    void send(const SDL_Event& event) {
        // Window points are doubled and y is turned over: the mouse at (100, 84) is felt at x =
        // 200 and y = 768 - 168 = 600.
        controls.handle(event, {512, 384});
        game->tick();
    }
    void button(Uint32 type, Uint8 which, int x, int y) {
        // SDL_Event is a union, so the member named here has to be the one that belongs to the
        // type.
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void window(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    Ref<Pad> pad = openEmptyScene()->addChild(std::make_shared<Pad>());
    Controls controls{*Application::shared()};
};

TEST_F(ControlsTest, OnlyTheHeldLeftButtonIsAFingerAndItStaysOnTheScreen) {
    motion(5, 5);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 84);
    motion(900, 84);
    // Both limits are met by now: the move to x = 900 doubles to 1800 and is held at 1024, and y =
    // -20 would be 808 and is held at 768.
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 900, -20);
    motion(5, 5);
    EXPECT_THAT(pad->felt, ElementsAre("down 200 600", "move 1024 600", "up 1024 768"));
}

TEST_F(ControlsTest, LosingThePointerLiftsEveryFingerOnce) {
    for (const auto loss : {SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_FOCUS_LOST}) {
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 84);
        // SDL gives fingers as fractions of the window, so (0.5, 0.25) is felt at (512, 576).
        send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
        pad->felt.clear();
        window(loss);
        // Comes after the pointer was lost and must not lift the finger a second time.
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 5, 5);
        EXPECT_THAT(pad->felt, testing::UnorderedElementsAre("up 200 600", "up 512 576"));
    }
}

TEST_F(ControlsTest, MinimisingPausesAndLeavesNothingHeld) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 84);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(Director::shared().isAnimating());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(Director::shared().isAnimating());
    EXPECT_THAT(pad->felt, ElementsAre("down 200 600", "up 200 600"));
}

class DesktopBridgeTest : public GameTest {
protected:
    DesktopBridgeTest() {
        JavaBridge::install(
            std::make_shared<DesktopBridge>([this](const auto& address) { opened.push_back(address); }));
    }

    std::vector<std::string> opened;
};

TEST_F(DesktopBridgeTest, OpensNothingButWebAddresses) {
    for (const char* address : {"", "file:///etc/passwd", "/bin/sh", "--help", "httpx://a", "http://a", "https://b"}) {
        Application::openURL(address);
    }
    EXPECT_THAT(opened, ElementsAre("http://a", "https://b"));
}

TEST_F(DesktopBridgeTest, AShareFinishesAtOnceAndNamesThePictureOnlyIfThereIsOne) {
    const auto share = [] {
        // Open_Share_Sheet has to clear this before it returns, as the check follows at once.
        isSharing = true;
        testing::internal::CaptureStdout();
        demoClass::Open_Share_Sheet();
        EXPECT_FALSE(isSharing);
        return testing::internal::GetCapturedStdout();
    };
    EXPECT_EQ(share(), "");

    const std::string path = Settings::shared().writablePath(demoClass::SharedPicture);
    // One pixel will do, since the test looks for the path and not for what the picture shows.
    ASSERT_TRUE(Image(1, 1).savePng(path));
    EXPECT_THAT(share(), testing::HasSubstr(path));
}

}  // namespace
