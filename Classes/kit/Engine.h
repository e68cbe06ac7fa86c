// The engine's vocabulary, as every scene of the game speaks it.
#pragma once

#include <string>

#include "engine/graphics/GraphicsActions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace velkit;

/// From 0 up to but not including `limit`.
inline int randomBelow(int limit) { return static_cast<int>(randomNumber() % static_cast<unsigned>(limit)); }

/// One of them, at random.
template <class T>
T oneOf(const std::vector<T>& choices) {
    return choices[randomNumber() % choices.size()];
}

inline const char* oneOf(std::initializer_list<const char*> files) { return oneOf(std::vector(files)); }

/// One of a numbered series of files: `numbered("Ladder_%d.png", 2)` is "Ladder_2.png".
inline std::string numbered(std::string pattern, int number) {
    return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

inline std::vector<std::string> numbered(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(numbered(pattern, number));
    return names;
}

/// Nodes of different classes, to loop over.
template <class... T>
std::vector<Ref<Node>> nodes(const Ref<T>&... each) {
    return {each...};
}

/// Gives a layer class the `create()` of every layer and the `scene()` that makes a screen of it.
template <class Self>
struct Screen {
    static Ref<Self> create() { return std::make_shared<Self>(); }

    static Ref<Scene> scene() {
        const Ref<Scene> scene = Scene::create();
        scene->addChild(create());
        return scene;
    }
};
