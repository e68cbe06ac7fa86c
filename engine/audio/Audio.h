// Music and sound effects, by asset name. Silent until a host gives it a backend that can be heard.
// The shared object is never destroyed, so a destructor may stop its sounds even while the process exits.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace velkit {

class Audio {
public:
    /// `Stop` is an effect that was stopped while it still played.
    enum class Event { Sound, Loop, Music, Stop };
    using Listener = std::function<void(Event event, const std::string& file)>;

    Audio();
    static Audio& shared();

    /// Starts afresh: nothing plays and both volumes are 1. Null means the silent twin.
    void reset(std::unique_ptr<AudioBackend> backend = nullptr);
    void setListener(Listener listener) { listener_ = std::move(listener); }

    /// A file that cannot be played is reported, and gives the id 0.
    EffectId playEffect(const std::string& file) { return start(file, Event::Sound); }
    EffectId loopEffect(const std::string& file) { return start(file, Event::Loop); }
    bool isPlaying(EffectId id) const { return backend_->isPlaying(id); }
    /// Harmless for a finished or unknown id.
    void stopEffect(EffectId id);
    void stopAllEffects();

    /// Loops until other music is played.
    void playMusic(const std::string& file);

    /// Volumes go from 0 to 1, and apply to what is playing already.
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);

private:
    EffectId start(const std::string& file, Event kind);
    void tell(Event event, const std::string& file) const;

    std::unique_ptr<AudioBackend> backend_;
    Listener listener_;
    std::map<EffectId, std::string> effects_;  ///< the files of those that may still be playing
    EffectId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace velkit
