// A running scene to put nodes in, on top of the pixel fixture.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "support/PixelTest.h"

namespace velkit {

class GraphicsTest : public PixelTest {
protected:
    explicit GraphicsTest(Size framePixels = {100, 100}) : PixelTest(framePixels) {
        Director::shared().runWithScene(scene);
        Director::shared().startAnimation();
        Director::shared().tick();
    }

    template <class T>
    Ref<T> put(Ref<T> node, Point position = {50, 50}) {
        node->setPosition(position);
        return scene->addChild(node);
    }

    /// 40 x 40: red and green above, blue and white below.
    std::string quarters() {
        return picture("quarters.png", 40, 40,
                       [](int x, int y) { return y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : White); });
    }

    static void wait(double seconds) {
        for (long i = std::lround(seconds / Director::TickSeconds); i > 0; --i) Director::shared().tick();
    }

    Ref<Scene> scene = Scene::create();
};

}  // namespace velkit
