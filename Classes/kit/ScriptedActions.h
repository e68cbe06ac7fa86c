// The game's own actions, which let a sound, a change of picture or of drawing order stand in a chain.
#pragma once

#include "engine/audio/Audio.h"
#include "kit/Engine.h"

/// The moves that the child has made in a scene's steps. Each one passes a step, and makes the spoken lines asked
/// for before it late: a line that would have to wait for its turn is then dropped rather than said late.
inline unsigned stepsPassed = 0;

/// Whether it is still the step in which this is asked.
inline Audio::Timeliness inThisStep() {
    return [asked = stepsPassed] { return stepsPassed == asked; };
}

/// Plays an effect once, to its end. A spoken line belongs to the step in which it is played.
inline EffectId playSound(const std::string& file) { return Audio::shared().playEffect(file, inThisStep()); }
inline void stopSound(EffectId id) { Audio::shared().stopEffect(id); }

/// Plays an effect for as long as the action lasts, and no longer. A spoken line belongs to the step in which its
/// action was made. If it has to wait for its turn, it is given its time from when it starts.
class SoundAction : public Tween {
public:
    SoundAction(std::string file, float seconds) : Tween(seconds), file_(std::move(file)), isTimely_(inThisStep()) {}

    static std::unique_ptr<SoundAction> create(std::string file, float seconds) {
        return std::make_unique<SoundAction>(std::move(file), seconds);
    }

    const std::string& getFileName() const { return file_; }
    EffectId getID() const { return id_; }
    std::unique_ptr<SoundAction> clone() const { return create(file_, duration()); }

    void stop() override { hasRunItsTime_ ? Audio::shared().endEffect(id_) : stopSound(id_); }

private:
    void begin(Node&) override {
        hasRunItsTime_ = false;
        id_ = Audio::shared().playEffect(file_, isTimely_);
    }
    void apply(Node&, float progress) override { hasRunItsTime_ = progress == 1; }

    std::string file_;
    Audio::Timeliness isTimely_;
    EffectId id_ = 0;
    bool hasRunItsTime_ = false;
};

/// Gives a sprite another picture when its duration has passed.
class ImageChange : public Tween {
public:
    ImageChange(std::string file, float seconds) : Tween(seconds), file_(std::move(file)) {}

    static std::unique_ptr<ImageChange> create(std::string file, float seconds) {
        return std::make_unique<ImageChange>(std::move(file), seconds);
    }

    const std::string& getFileName() const { return file_; }
    std::unique_ptr<ImageChange> clone() const { return create(file_, duration()); }

private:
    void apply(Node& target, float progress) override {
        if (auto* sprite = dynamic_cast<Sprite*>(&target); sprite && progress == 1) sprite->setImage(file_);
    }

    std::string file_;
};

class ZorderChange : public Tween {
public:
    explicit ZorderChange(int z) : Tween(0), z_(z) {}

    static std::unique_ptr<ZorderChange> create(int z) { return std::make_unique<ZorderChange>(z); }

private:
    void begin(Node& target) override { target.setZOrder(z_); }

    int z_;
};

// The same, as words of a script.

/// A spoken line.
inline ActionPtr say(std::string file, float seconds) { return SoundAction::create(std::move(file), seconds); }
/// A noise.
inline ActionPtr sound(std::string file, float seconds) { return SoundAction::create(std::move(file), seconds); }
inline ActionPtr changeImage(std::string file, float after) { return ImageChange::create(std::move(file), after); }
inline ActionPtr changeZ(int z) { return ZorderChange::create(z); }

/// The steps in order, after a wait.
template <class... Actions>
ActionPtr after(float seconds, Actions... steps) {
    return sequence(delay(seconds), std::move(steps)...);
}
