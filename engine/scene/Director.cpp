#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Immortal.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scheduler.h"

namespace velkit {
namespace {

constexpr int MostTicksAtOnce = 4;

}  // namespace

Director& Director::shared() {
    // Never destroyed: at exit, scenes would outlive the services that their nodes hold on to.
    static Immortal<Director> director;
    return director.value;
}

Point Director::toDesign(Point pixel) const {
    const Size window = windowSize();
    return {pixel.x * (window.width / frameSize_.width), window.height - pixel.y * (window.height / frameSize_.height)};
}

Point Director::toPixel(Point design) const {
    const Size window = windowSize();
    return {design.x * (frameSize_.width / window.width),
            (window.height - design.y) * (frameSize_.height / window.height)};
}

bool Director::isChangingScene() const {
    return !stack_.empty() && (stack_.back() != running_ || dynamic_cast<TransitionScene*>(running_.get()));
}

void Director::runWithScene(Ref<Scene> scene) {
    pushScene(std::move(scene));
    switchScenes();
    startAnimation();
}

void Director::replaceScene(Ref<Scene> scene) {
    if (running_ && !isChangingScene()) replaceTop(std::move(scene));
}

void Director::replaceTop(Ref<Scene> scene) {
    stack_.back() = std::move(scene);
    prepareChange();
}

void Director::pushScene(Ref<Scene> scene) {
    stack_.push_back(std::move(scene));
    prepareChange();
}

void Director::popScene() {
    if (stack_.size() <= 1) return end();
    stack_.pop_back();
    prepareChange();
}

void Director::setDesignSize(Size size) {
    designSize_ = size;
    Assets::usePictureScale(Assets::pictureScaleFor(frameSize_.width, frameSize_.height, size.width, size.height));
}

void Director::end() {
    if (running_) running_->removeFromParent();
    for (const Ref<Scene>& scene : std::exchange(stack_, {})) scene->removeFromParent();
    running_ = nullptr;
    input_ = {};
    designSize_.reset();
    Assets::usePictureScale(1);
    unspentSeconds_ = 0;
    stopAnimation();
}

// Hands the squeeze that makes room for a banner on from the old scene to the new one.
void Director::prepareChange() {
    if (running_) {
        running_->stopAllActions();
        running_->setScaleY(1);
    }
    stack_.back()->setScaleY(Settings::shared().getFloat(ScaleRatioKey, 1));
}

void Director::switchScenes() {
    if (stack_.empty() || stack_.back() == running_) return;
    const Ref<Scene> outgoing = std::exchange(running_, stack_.back());
    if (auto* transition = dynamic_cast<TransitionScene*>(running_.get())) {
        transition->outgoing_ = outgoing;
    } else if (outgoing) {
        outgoing->leaveStage();
        const bool willReturn = std::ranges::find(stack_, outgoing) != stack_.end();
        if (!willReturn) outgoing->endActivities();
    }
    running_->enterStage();
}

void Director::announce(Scene& scene) {
    if (sceneListener_) sceneListener_(scene);
}

void Director::advance(double seconds) {
    // A host's clock that is broken or runs backwards must neither freeze the game nor hold it back.
    if (!(seconds >= 0)) seconds = TickSeconds;
    unspentSeconds_ = std::min(unspentSeconds_ + seconds, MostTicksAtOnce * TickSeconds);
    // Rounding keeps a display of the ticks' own rate at one tick a frame, though its frames come a little unevenly.
    for (; unspentSeconds_ > TickSeconds / 2; unspentSeconds_ -= TickSeconds) tick();
}

void Director::tick() {
    if (!isAnimating_) return;
    switchScenes();
    input_.deliver();
    if (const Ref<Node> scene = running_) Scheduler::advance(scene, TickSeconds);
    Audio::shared().tend();
    switchScenes();
}

void Director::draw() {
    Renderer& renderer = Renderer::current();
    renderer.beginFrame(frameSize_, windowSize());
    if (running_) running_->visit(renderer, {});
    renderer.endFrame();
}

}  // namespace velkit
