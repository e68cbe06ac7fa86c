/*
 * Gives tests of the running game an empty scene, a sprite by its picture, and a count of trace
 * lines.
 */
#include "support/GameTest.h"

#include <algorithm>

using namespace velkit;

Ref<Scene> GameTest::openEmptyScene() {
    game->open(Scene::create);
    return Director::shared().runningScene();
}

Ref<Sprite> GameTest::sprite(const std::string& picture) {
    const auto sprites = replay::spritesOf(picture);
    if (sprites.empty()) throw std::runtime_error("no sprite on stage has the picture " + picture);
    return sprites.front();
}

// Matches anywhere in a line's text, so spaces around a word keep longer words from counting.
int GameTest::traced(const std::string& text) const {
    return std::ranges::count_if(game->trace(), [&](const auto& line) { return line.text().find(text) != text.npos; });
}
