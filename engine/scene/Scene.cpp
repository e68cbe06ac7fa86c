#include "engine/scene/Scene.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace velkit {
namespace {

/// Draws nothing: it asks the renderer behind it to make ready each picture that would be drawn.
class Lookahead : public Renderer {
public:
    explicit Lookahead(Renderer& target) : target_(target) {}

    bool isBlind() const override { return false; }
    Size pixelsPerUnit() const override { return target_.pixelsPerUnit(); }
    void draw(const std::shared_ptr<Texture>& texture, const Quad& /*quad*/) override { target_.prepare(texture, true); }

private:
    Renderer& target_;
};

}  // namespace

void Scene::onEnter() { Director::shared().announce(*this); }

void TransitionScene::onEnter() {
    addChild(outgoing_);
    addChild(incoming_);
}

void TransitionScene::onExit() {
    if (isFinished_) release(*incoming_);
}

void TransitionScene::draw(Renderer& renderer, const Affine& toWorld) {
    if (renderer.isBlind() || !incoming_ || incoming_->isVisible()) return;
    Lookahead lookahead(renderer);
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
