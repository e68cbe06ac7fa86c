#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace velkit {

void Scene::onEnter() { Director::shared().announce(*this); }

void TransitionScene::onEnter() {
    addChild(outgoing_);
    addChild(incoming_);
}

void TransitionScene::onExit() {
    if (isFinished_) release(*incoming_);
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
