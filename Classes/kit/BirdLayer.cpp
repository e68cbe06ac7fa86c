#include "kit/BirdLayer.h"

#include "engine/scene/Menu.h"
#include "kit/Design.h"

BirdLayer::BirdLayer() {
    constexpr const char* Picture = "mainScr_bird_1.png";
    emptyTextureCache();
    for (int tag = 1; tag <= 5; ++tag) {
        const Ref<MenuItem> bird = MenuItem::create(Picture, [this](MenuItem&) { BirdCall(); });
        arrange(*bird, {}, {.scale = 0, .opacity = 0});
        bird->setTag(tag);
        addSprite(bird, Picture, bird->contentSize().centre());
        addChild(Menu::create({bird}))->setPosition(at(-200, 700));
    }
}
