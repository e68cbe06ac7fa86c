// Music and sound effects, by asset name. Silent until a host gives it a backend that can be heard.
// The shared object is never destroyed, so a destructor may stop its sounds even while the process exits.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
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

    /// Starts afresh: nothing plays and both volumes are 1; the voices stay known. Null means the silent twin.
    void reset(std::unique_ptr<AudioBackend> backend = nullptr);
    void setListener(Listener listener) { listener_ = std::move(listener); }
    /// What makes the sound, for those who want to see what it does.
    AudioBackend& backend() { return *backend_; }

    /// Learns which files are spoken lines from the voice table among the assets (its rows begin with the file).
    /// A file that is not in it is an effect.
    void readVoices(const std::string& table = "lines.json");
    void setVoices(std::set<std::string> files) { voices_ = std::move(files); }
    bool isVoice(const std::string& file) const { return voices_.contains(file); }

    /// A file that cannot be played is reported, and gives the id 0. A sound played once replaces its own copy that
    /// still plays, and a spoken line replaces any other: one voice at a time. What is replaced fades out quickly.
    EffectId playEffect(const std::string& file) { return start(file, Event::Sound); }
    EffectId loopEffect(const std::string& file) { return start(file, Event::Loop); }
    bool isPlaying(EffectId id) const { return backend_->isPlaying(id); }
    /// It fades out in a moment. Harmless for a finished or unknown id.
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
    struct Playing {
        std::string file;
        bool isVoice = false;
        bool loops = false;
    };

    EffectId start(const std::string& file, Event kind);
    /// Fades out what the new sound replaces.
    void makeRoomFor(const Playing& sound);
    void stop(EffectId id, std::int64_t fadeFrames);
    void tell(Event event, const std::string& file) const;

    std::unique_ptr<AudioBackend> backend_;
    Listener listener_;
    std::set<std::string> voices_;
    std::map<EffectId, Playing> effects_;  ///< those that may still be playing
    EffectId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace velkit
