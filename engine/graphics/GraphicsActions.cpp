#include "engine/graphics/GraphicsActions.h"

#include <algorithm>

#include "engine/graphics/ProgressBar.h"

namespace velkit {
namespace {

class Animate : public Tween {
public:
    Animate(std::vector<std::string> frames, float secondsPerFrame)
        : Tween(frames.size() * secondsPerFrame), frames_(std::move(frames)) {}

private:
    void apply(Node& target, float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        if (!sprite || frames_.empty()) return;
        const float count = frames_.size();
        const std::string& frame = frames_[static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1))];
        if (frame != sprite->imageName()) sprite->setImage(frame);
    }

    std::vector<std::string> frames_;
};

class Progress : public Tween {
public:
    Progress(float seconds, std::optional<float> from, float to) : Tween(seconds), givenFrom_(from), to_(to) {}

private:
    void begin(Node& target) override {
        if (auto* bar = dynamic_cast<ProgressBar*>(&target)) from_ = givenFrom_.value_or(bar->percentage());
    }

    void apply(Node& target, float progress) override {
        if (auto* bar = dynamic_cast<ProgressBar*>(&target)) bar->setPercentage(std::lerp(from_, to_, progress));
    }

    std::optional<float> givenFrom_;
    float from_ = 0;
    float to_;
};

}  // namespace

TweenPtr animate(std::vector<std::string> frames, float secondsPerFrame) {
    return std::make_unique<Animate>(std::move(frames), secondsPerFrame);
}

TweenPtr progressTo(float seconds, float percent) { return std::make_unique<Progress>(seconds, std::nullopt, percent); }

TweenPtr progressFromTo(float seconds, float from, float to) { return std::make_unique<Progress>(seconds, from, to); }

}  // namespace velkit
