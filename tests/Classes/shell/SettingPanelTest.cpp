/*
 * Checks the panel of buttons that lies over a level, using a bare level so that no story
 * interferes. A test opens a level by number, lets the row slide out and presses buttons by tag,
 * then looks at positions, global flags, the trace or the saved picture. Presses made while the
 * row is moving are ignored, so the waits between them matter.
 */
#include <filesystem>

#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Settings.h"
#include "shell/LevelScene.h"
#include "shell/SettingPanel.h"
#include "support/GameTest.h"

namespace {

constexpr Color Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

/// A level with nothing in it but a panel, on a red ground whose upper-right quarter is blue.
class BareLevel : public LevelScene<BareLevel, LevelLayer> {
public:
    BareLevel() : LevelScene(Running_View) {
        addChild(ColorLayer::create(Red));
        addChild(ColorLayer::create(Blue))->setPosition({512, 384});
        addPanel(1);
    }

    using LevelLayer::playLoop;
    using LevelScene::SettingLayer;
};

class SettingPanelTest : public GameTest {
protected:
    // The number has to be set first, because the constructor of BareLevel reads Running_View.
    void openLevel(int number) {
        Running_View = number;
        level = openLayer<BareLevel>();
    }

    void openLevelWithRowOut(int number) {
        openLevel(number);
        press(SettingPanel::GearTag);
        game->wait(3);  // the back key is on as well by then
    }

    // Looks below the present level alone, so a scene on its way out cannot supply a button with
    // the same tag. A missing tag throws, which fails the test.
    MenuItem& button(int tag) const {
        for (const auto& item : replay::findAll<MenuItem>(level)) {
            if (item->tag() == tag) return *item;
        }
        throw std::logic_error("no such button");
    }

    void press(int tag) { tap(button(tag)); }
    float xOf(int tag) const { return button(tag).worldPosition().x; }

    static std::string picturePath() { return Settings::shared().writablePath("Image_Save.png"); }

    Ref<BareLevel> level;
};

using enum SettingPanel::Tag;

TEST_F(SettingPanelTest, TheGearSlidesTheRowOutAndBackAndRestsInBetween) {
    openLevel(5);
    EXPECT_FLOAT_EQ(xOf(PreviousTag), 176);

    press(GearTag);
    game->wait(0.6);
    // At 0.6 s the row is still moving, so this press must not send it back and the next must not
    // switch the music.
    press(GearTag);
    press(MusicTag);
    game->wait(1);
    EXPECT_EQ(music, 1);
    EXPECT_THAT((std::vector{xOf(HomeTag), xOf(MusicTag), xOf(EffectsTag), xOf(ShareTag), xOf(PreviousTag)}),
                testing::Pointwise(testing::FloatEq(), {170.f, 260.f, 350.f, 440.f, 544.f}));

    press(GearTag);
    // Pressed as the row starts to go in, so no share may begin. Once in, the share button rests
    // at x = 80.
    press(ShareTag);
    game->wait(1.2);
    EXPECT_FALSE(isSharing);
    EXPECT_FLOAT_EQ(xOf(ShareTag), 80);
    EXPECT_FLOAT_EQ(xOf(PreviousTag), 176);
}

TEST_F(SettingPanelTest, TheFirstLevelHasNoPreviousAndTheLastNoNext) {
    for (const int number : {1, 2, 10, 11}) {
        openLevelWithRowOut(number);
        EXPECT_EQ(replay::canBeSeen(button(PreviousTag)), number != 1) << number;
        EXPECT_EQ(replay::canBeSeen(button(NextTag)), number != 11) << number;
    }
}

TEST_F(SettingPanelTest, OnAWidePhoneEveryButtonIsWhollyOnScreenHoweverThePanelIsPlaced) {
    relaunch({.frame = WidePhone});
    for (const float stretch : {0.83f, 1.f, 1.23f}) {
        Running_View = 4;
        game->open([&] {
            // Built by hand, because the offset and the stretch have to be in place before the
            // scene is opened.
            const Ref<Scene> scene = Scene::create();
            level = scene->addChild(BareLevel::create());
            level->setX(44);
            level->SettingLayer->setScaleX(stretch);
            return scene;
        });
        press(GearTag);
        game->wait(1.2);

        // The tags are listed from left to right, and each box must begin at or beyond the end of
        // the one before. Starting from 0 checks the left edge of the screen too.
        float takenUpTo = 0;
        for (const int tag : {GearTag, HomeTag, MusicTag, EffectsTag, ShareTag, PreviousTag, NextTag}) {
            const Rect box = replay::screenBox(button(tag));
            EXPECT_GE(box.x, takenUpTo) << tag << " at " << stretch;
            takenUpTo = box.right();
        }
        EXPECT_LE(takenUpTo, 1024) << stretch;
    }
}

TEST_F(SettingPanelTest, EachSwitchSilencesItsOwnChannelAndTheNextPanelShowsIt) {
    openLevelWithRowOut(1);
    press(MusicTag);
    EXPECT_EQ(Audio::shared().musicVolume(), 0);
    EXPECT_EQ(Audio::shared().effectsVolume(), 1);

    openLevelWithRowOut(2);
    EXPECT_EQ(button(MusicTag).imageName(), "setting_soundof.png");
    press(MusicTag);
    press(EffectsTag);
    EXPECT_EQ(Audio::shared().musicVolume(), 1);
    EXPECT_EQ(Audio::shared().effectsVolume(), 0);
    EXPECT_EQ(button(MusicTag).imageName(), "setting_soundon.png");
    EXPECT_EQ(button(EffectsTag).imageName(), "mainscreen_bg_sound_off.png");
}

TEST_F(SettingPanelTest, TheSharedPictureHoldsTheWholeViewWithoutThePanel) {
    for (const auto& [frame, size] : {std::pair<Size, Size>{{1024, 768}, {1024, 768}}, {WidePhone, {568, 320}}}) {
        level = nullptr;
        relaunch({.frame = frame, .drawing = replay::Drawing::OnDemand});
        openLevelWithRowOut(3);
        press(ShareTag);

        const Image picture = Image::decodePng(Assets::read(picturePath()).value());
        ASSERT_EQ(picture.size(), size);
        const int width = picture.width(), height = picture.height();
        EXPECT_EQ(picture.at(width - 1, 0), Blue);
        // Two pixels to either side of the centre, which at 568 by 320 are (286, 158) and (282,
        // 162), so a picture that is shifted or wrongly scaled shows.
        EXPECT_EQ(picture.at(width / 2 + 2, height / 2 - 2), Blue);
        EXPECT_EQ(picture.at(width / 2 - 2, height / 2 + 2), Red);
        // Multiplied before dividing, because 70 / 1024 alone is 0 in integers. At 568 by 320 this
        // is pixel (38, 23).
        EXPECT_EQ(picture.at(width * 70 / 1024, height * 57 / 768), Red) << "the gear is in the picture";
        EXPECT_EQ(traced("host SaveImageAndroidJNI"), 1);
        EXPECT_TRUE(level->SettingLayer->isVisible());
    }
}

TEST_F(SettingPanelTest, UntilAShareIsFinishedOnlyTheGearWorks) {
    openLevelWithRowOut(2);
    press(ShareTag);
    game->wait(2);
    // The share is not reported as finished here, so these presses and the back key must change
    // nothing. The gear alone still works and takes the row in, to x = 80.
    for (const int tag : {HomeTag, MusicTag, EffectsTag, ShareTag, NextTag, PreviousTag}) press(tag);
    game->back();
    press(GearTag);
    game->wait(2);

    EXPECT_TRUE(level->isOnStage());
    EXPECT_EQ(music + sound_flag, 2);
    EXPECT_EQ(traced("host SaveImageAndroidJNI"), 1);
    EXPECT_EQ(traced("host hideMore"), 0);
    EXPECT_FLOAT_EQ(xOf(HomeTag), 80);
}

TEST_F(SettingPanelTest, TwoSharesWithinASecondMakeOnePicture) {
    openLevelWithRowOut(2);
    press(ShareTag);
    // Puts the flag back as if the share were over, so that the time since the first press is what
    // stops the second.
    isSharing = false;
    press(ShareTag);
    EXPECT_EQ(traced("host SaveImageAndroidJNI"), 1);
}

TEST_F(SettingPanelTest, APictureThatCannotBeSavedIsNotSharedAndBlocksNothing) {
    openLevelWithRowOut(2);
    // A folder in the file's place makes the writing fail.
    std::filesystem::create_directory(picturePath());
    press(ShareTag);

    EXPECT_EQ(traced("host SaveImageAndroidJNI"), 0);
    EXPECT_FALSE(isSharing);
    press(HomeTag);
    EXPECT_TRUE(game->until(1, "scene Level_Screen"));
}

TEST_F(SettingPanelTest, HomeHaltsAndSilencesTheLevelButNotItsOwnClick) {
    openLevelWithRowOut(2);
    bool hasGoneOn = false;
    // This timer, the action after it and the nested one are due within 1 s, so the wait of 2 s
    // after the press would show any that survived.
    level->scheduleOnce([&] { hasGoneOn = true; }, 1);
    level->run(after(1, call([&] { hasGoneOn = true; })));
    // What runs deeper in the level stops as well.
    level->addChild(Node::create())->run(after(0.5f, call([&] { level->playLoop("Car sound.mp3"); })));
    const EffectId loop = level->playLoop("MUSIC.mp3");
    // Without this, its silence after the press would prove nothing.
    ASSERT_TRUE(Audio::shared().isPlaying(loop));

    press(HomeTag);
    EXPECT_FALSE(Audio::shared().isPlaying(loop));
    EXPECT_EQ(traced("stop Other button.mp3"), 0);
    game->wait(2);
    EXPECT_FALSE(hasGoneOn);
    EXPECT_EQ(traced("loop Car sound.mp3"), 0);
}

TEST_F(SettingPanelTest, PreviousOpensTheLevelBefore) {
    openLevel(2);
    // Pressed without taking the row out first: this button can be used where it rests, at x =
    // 176.
    press(PreviousTag);
    EXPECT_TRUE(game->until(1, "scene Phase1_View1_MountainRoad"));
    EXPECT_EQ(Running_View, 1);
}

TEST_F(SettingPanelTest, IsReplaceSceneAlwaysClears) {
    for (const int tag : {HomeTag, NextTag, PreviousTag}) {
        for (const bool isTimerLost : {false, true}) {
            openLevelWithRowOut(2);
            press(tag);
            EXPECT_TRUE(isReplaceScene) << tag;
            // Takes away the panel's own timers, so the flag must not depend on them to be
            // cleared.
            if (isTimerLost) level->SettingLayer->unscheduleAll();
            game->wait(1.7);
            EXPECT_FALSE(isReplaceScene) << tag;
        }
    }
}

}  // namespace
