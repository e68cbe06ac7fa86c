/*
 * Shrinks one picture from 17 times its size to its own size and back, and swaps the scenes behind
 * it halfway. onEnter sets up the whole sequence, whose last step finishes the transition; onExit
 * finds the sprite by its tag and takes it away.
 */
#include "shell/RoundFadeTransition.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Assets.h"

namespace {

constexpr int IrisTag = static_cast<int>(0xFADEFADE);
constexpr float WideOpen = 17;
constexpr const char* IrisPicture = "VelkitTransitionRoundFade.png";

}  // namespace

void RoundFadeTransition::keepPicture() {
    static std::string path;
    static std::shared_ptr<Texture> kept;
    // A changed path drops the old texture first; an unchanged one leaves it held between
    // transitions.
    if (std::string now = Assets::pathOf(IrisPicture); now != path) {
        path = std::move(now);
        kept.reset();
    }
    // Asked for each time, so that a renderer that is new since makes it ready too.
    kept = TextureCache::shared().get(IrisPicture);
    Renderer::current().keepReady(kept);
}

void RoundFadeTransition::onEnter() {
    TransitionScene::onEnter();
    incoming()->setVisible(false);
    keepPicture();

    const Ref<Sprite> iris = addChild(Sprite::create(IrisPicture), 2);
    iris->setTag(IrisTag);
    iris->setPosition(contentSize().centre());
    iris->setScale(WideOpen);
    // Over 1.5 seconds it closes for 0.75, swaps the scenes, and opens for 0.75.
    iris->run(sequence(scaleTo(duration() / 2, 1), call([this] { hideOutShowIn(); }), scaleTo(duration() / 2, WideOpen),
                       call([this] { finish(); })));
}

void RoundFadeTransition::onExit() {
    TransitionScene::onExit();
    childByTag(IrisTag)->removeFromParent();
}
