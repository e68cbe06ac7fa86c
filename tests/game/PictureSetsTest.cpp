// The sharp set of pictures changes how the game looks on a large screen, and nothing else: every box on stage, and
// so every tap and drop area, is the same as with the first set.
#include <cstdio>

#include "engine/graphics/TextureCache.h"
#include "engine/platform/Assets.h"
#include "shell/Navigation.h"
#include "support/GameTest.h"

namespace {

using namespace velkit;

/// Each node on stage, parents first, with its class and its box on the screen.
std::vector<std::string> boxesOnStage() {
    std::vector<std::string> boxes;
    for (const Ref<Node>& node : replay::findAll<Node>()) {
        const Rect box = replay::screenBox(*node);
        char text[96];
        std::snprintf(text, sizeof text, " %.3f %.3f %.3f %.3f", box.x, box.y, box.width, box.height);
        boxes.push_back(replay::className(*node) + text);
    }
    return boxes;
}

/// How many sprites on stage show a picture of the sharp set.
int sharpSprites() {
    int count = 0;
    for (const Ref<Sprite>& sprite : replay::findAll<Sprite>()) {
        if (sprite->imageName().empty()) continue;  // a canvas
        count += TextureCache::shared().get(sprite->imageName())->scale() == Assets::SharpScale;
    }
    return count;
}

struct PictureSets : GameTest, testing::WithParamInterface<int> {
    /// The boxes a few seconds into the level (0 is the main menu), played at this frame size.
    std::vector<std::string> boxesAt(Size frame, bool expectSharp) {
        relaunch({.frame = frame});
        if (GetParam() > 0) {
            EXPECT_TRUE(game->level(GetParam()));
        }
        game->wait(3);
        EXPECT_EQ(Assets::pictureScale(), expectSharp ? Assets::SharpScale : 1);
        EXPECT_EQ(sharpSprites() > 0, expectSharp);
        return boxesOnStage();
    }
};

TEST_P(PictureSets, EveryBoxIsTheSameUnderBothSets) {
    const std::vector<std::string> first = boxesAt({1024, 768}, false);
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(boxesAt({2048, 1536}, true), first);
}

INSTANTIATE_TEST_SUITE_P(Level, PictureSets, testing::Range(0, LevelCount + 1), testing::PrintToStringParamName());

}  // namespace
