#include <span>

#include "bridge/demoClass.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/platform/Settings.h"
#include "levels/level01/Phase1_View2_GarageView.h"
#include "shell/Navigation.h"
#include "support/GameTest.h"
#include "support/PixelTest.h"

namespace {

using testing::ElementsAre;

Ref<Scene> sceneOfColor(Color color) {
    const Ref<Scene> scene = Scene::create();
    scene->addChild(ColorLayer::create(color));
    return scene;
}

struct SceneChange : GameTest {
    void openInColor(Color color) {
        relaunch({.drawing = replay::Drawing::OnDemand});
        game->open([&] { return sceneOfColor(color); });
    }
    /// Rows count from the top.
    Color pixel(int x, int row) { return game->frame().at(x, row); }
};

TEST_F(SceneChange, TheIrisClosesOnTheOldSceneAndOpensOnTheNew) {
    openInColor(Red);
    changeScene([] { return sceneOfColor(Blue); }, 2);
    game->wait(0.95);
    EXPECT_THAT(pixel(512, 384), LooksLike(Red));
    EXPECT_THAT(pixel(300, 384), testing::Not(LooksLike(Red)));
    game->wait(0.1);
    EXPECT_THAT(pixel(512, 384), LooksLike(Blue));
    game->wait(1);
    EXPECT_THAT(pixel(2, 2), LooksLike(Blue));
}

TEST_F(SceneChange, TheSqueezeLeavesRoomForTheBannerAndCarriesOverToLaterScenes) {
    openInColor(Red);
    ScalePixels = 90;
    demoClass::ScaleMyView_Global();
    game->wait(0.6);
    EXPECT_THAT(pixel(512, 2), LooksLike(Red));
    EXPECT_THAT(pixel(512, 685), LooksLike(Red));
    EXPECT_THAT(pixel(512, 697), LooksLike(Black));

    changeScene([] { return sceneOfColor(Blue); });
    game->wait(2);
    EXPECT_FLOAT_EQ(Director::shared().runningScene()->scaleY(), 0.9f);

    Settings::shared().setBool(AdGravityBottomKey, false);
    demoClass::ScaleMyView_Global();
    game->wait(0.6);
    EXPECT_THAT(pixel(512, 80), LooksLike(Black));
    EXPECT_THAT(pixel(512, 765), LooksLike(Blue));
}

TEST_F(SceneChange, AStoryThatMovesOnJustAfterTheBackKeyLeavesNoTrace) {
    game->level(1);
    game->wait(24.5);
    const std::ptrdiff_t before = std::ssize(game->trace());
    game->back();
    game->wait(10);

    std::vector<std::string> since;
    for (const auto& line : std::span(game->trace()).subspan(before)) {
        if (line.event != "stop") since.push_back(line.detail);
    }
    EXPECT_THAT(since, ElementsAre("mainScreenFalse", "Level_Screen", "showInterstitialAd"));
}

TEST_F(SceneChange, ALevelThatWasLeftStartsNoLoopWhileItFades) {
    openLayer<Phase1_View2_GarageView>();
    game->wait(3.5);  // the truck's engine is due at 4 s
    game->back();
    game->wait(3);
    EXPECT_EQ(traced("scene Level_Screen"), 1);
    EXPECT_EQ(traced("loop Tow Truck come.mp3"), 0);
}

TEST_F(SceneChange, TheBackgroundSilencesAndFreezesTheGameAndASwitchedOffVolumeStaysOff) {
    game->level(1);
    music = 0;
    game->pause();
    game->wait(30);
    EXPECT_EQ(Audio::shared().effectsVolume(), 0);
    game->resume();
    EXPECT_EQ(Audio::shared().effectsVolume(), 1);
    EXPECT_EQ(Audio::shared().musicVolume(), 0);
    EXPECT_EQ(traced("scene Phase1_View1_CarMove"), 0);
}

}  // namespace
