#include "shell/RoundFadeTransition.h"

namespace {

constexpr int IrisTag = static_cast<int>(0xFADEFADE);
constexpr float WideOpen = 17;

}  // namespace

void RoundFadeTransition::onEnter() {
    TransitionScene::onEnter();
    incoming()->setVisible(false);

    const Ref<Sprite> iris = addChild(Sprite::create("VelkitTransitionRoundFade.png"), 2);
    iris->setTag(IrisTag);
    iris->setPosition(contentSize().centre());
    iris->setScale(WideOpen);
    iris->run(sequence(scaleTo(duration() / 2, 1), call([this] { hideOutShowIn(); }), scaleTo(duration() / 2, WideOpen),
                       call([this] { finish(); })));
}

void RoundFadeTransition::onExit() {
    TransitionScene::onExit();
    childByTag(IrisTag)->removeFromParent();
}
