#include "engine/scene/Scene.h"

#include <utility>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace velkit {
namespace {

/// Draws nothing: it tells of each picture that would be drawn on the screen.
class Lookahead : public Renderer {
public:
    Lookahead(Renderer& target, Size screen, PictureFound found)
        : target_(target), screen_(screen), found_(std::move(found)) {}

    bool isBlind() const override { return false; }
    Size pixelsPerUnit() const override { return target_.pixelsPerUnit(); }

    void draw(const std::shared_ptr<Texture>& texture, const Quad& quad) override {
        // A scene may lay out far beyond the screen what it scrolls into view only later.
        const Rect box = quad.toWorld.apply(quad.box);
        if (box.right() > 0 && box.top() > 0 && box.x < screen_.width && box.y < screen_.height) found_(texture);
    }

private:
    Renderer& target_;
    Size screen_;
    PictureFound found_;
};

}  // namespace

void forEachPictureShownBy(Node& view, const PictureFound& found) {
    const bool wasVisible = view.isVisible();
    const float scaleX = view.scaleX(), scaleY = view.scaleY();
    view.setVisible(true);
    if (scaleX == 0 || scaleY == 0) view.setScale(1);
    Lookahead lookahead(Renderer::current(), Director::shared().windowSize(), found);
    view.visit(lookahead, view.parent() ? view.parent()->worldTransform() : Affine{});
    view.setVisible(wasVisible);
    view.setScale(scaleX, scaleY);
}

void Scene::onEnter() { Director::shared().announce(*this); }

void TransitionScene::onEnter() {
    addChild(outgoing_);
    addChild(incoming_);
}

void TransitionScene::onExit() {
    if (isFinished_) release(*incoming_);
}

void TransitionScene::draw(Renderer& renderer, const Affine& toWorld) {
    if (renderer.isBlind() || !incoming_) return;
    if (incoming_->isVisible()) {
        // Hidden, the outgoing scene shows nothing again: what only it showed makes way for what the incoming shows.
        if (!std::exchange(hasShownIn_, true)) renderer.letGoOfUnseen();
        return;
    }
    // The outgoing scene still shows what it shows, but what it hides it will not show again.
    renderer.sceneIsLeaving();
    if (!std::exchange(hasDrawn_, true)) renderer.letGoOfUnseen();
    Lookahead lookahead(renderer, Director::shared().windowSize(),
                        [&](const std::shared_ptr<Texture>& texture) { renderer.prepare(texture, true); });
    incoming_->setVisible(true);
    incoming_->visit(lookahead, toWorld);
    incoming_->setVisible(false);
}

void TransitionScene::hideOutShowIn() {
    outgoing_->setVisible(false);
    incoming_->setVisible(true);
}

void TransitionScene::finish() {
    isFinished_ = true;
    Director::shared().replaceTop(incoming_);
}

}  // namespace velkit
