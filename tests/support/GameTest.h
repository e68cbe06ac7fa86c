// The fixture for tests of the real game. Each test starts on the main menu of a fresh game with the real assets:
//
//     TEST_F(GameTest, TheBackKeyLeavesALevel) {
//         game->level(2);                     // or openLayer<Phase2_View2_GarageView>()
//         game->wait(3);
//         game->back();
//         EXPECT_TRUE(game->until(2, "scene Level_Screen"));
//     }
//
// `game` is a replay::Session; tools/replay/Stage.h finds nodes on stage.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "tools/replay/Session.h"

class GameTest : public testing::Test {
protected:
    /// A frame that sets `isIphone5`.
    static constexpr velkit::Size WidePhone{1136, 640};

    GameTest() { relaunch({}); }

    /// Starts over, for another frame size or seed or with drawing: `relaunch({.frame = WidePhone})`.
    void relaunch(replay::Options options) { game.emplace(std::move(options)); }

    /// Goes straight to a layer class's own scene, and returns the layer.
    template <class LayerClass>
    velkit::Ref<LayerClass> openLayer() {
        game->open([] { return LayerClass::scene(); });
        return replay::find<LayerClass>();
    }

    /// Goes to a scene with nothing in it, on which to try out a part of the kit.
    velkit::Ref<velkit::Scene> openEmptyScene();

    /// Taps the middle of a node.
    void tap(const velkit::Node& node) { game->tap(replay::screenBox(node).centre()); }
    /// The first sprite on stage with this picture, seen or not. Throws if there is none.
    static velkit::Ref<velkit::Sprite> sprite(const std::string& picture);
    /// How many lines of the trace contain `text`.
    int traced(const std::string& text) const;

    std::optional<replay::Session> game;
};
