/*
 * Two timed actions built on Tween: one steps a sprite through a list of pictures, the other
 * slides a progress bar between two percentages. Tween hands them the target and a progress value,
 * and each works out what to show from that value rather than by counting calls. A target of
 * another type is left untouched.
 */
#include "engine/graphics/GraphicsActions.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/TextureCache.h"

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
        // Four pictures at progress 0.5 give index 2; progress 1 would give 4, one past the end,
        // so the clamp holds it at 3.
        const auto shown = static_cast<std::size_t>(std::clamp(progress * count, 0.f, count - 1));
        if (frames_[shown] != sprite->imageName()) sprite->setImage(frames_[shown]);
        // The next picture is decoded while this one is on the screen, not in the frame that first shows it. Those
        // of an earlier round are ready already.
        if (std::exchange(shown_, shown) != shown && shown + 1 < frames_.size()) {
            Renderer::current().prepare(TextureCache::shared().get(frames_[shown + 1]), true);
        }
    }

    std::vector<std::string> frames_;
    // Empty until a picture has been chosen, so index 0 also counts as a change and gets picture 1
    // prepared.
    std::optional<std::size_t> shown_;
};

class Progress : public Tween {
public:
    Progress(float seconds, std::optional<float> from, float to) : Tween(seconds), givenFrom_(from), to_(to) {}

private:
    void begin(Node& target) override {
        // Read here and not in the constructor, since the bar may move between the making of the
        // action and its start.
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
