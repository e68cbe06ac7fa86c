// A running scene with nothing on it, and a clock to turn by hand.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

namespace velkit {

class Stage : public testing::Test {
protected:
    Stage() {
        director.setFrameSize({1024, 768});
        director.runWithScene(scene);
    }
    ~Stage() override { director.end(); }

    void ticks(int count) {
        while (count-- > 0) director.tick();
    }
    void pass(float seconds) { ticks(static_cast<int>(std::lround(seconds * 60))); }
    ActionPtr note(std::string word) {
        return call([this, word] { notes += word; });
    }

    Director& director = Director::shared();
    Ref<Scene> scene = Scene::create();
    Ref<Node> node = scene->addChild(Node::create());
    std::string notes;
};

}  // namespace velkit
