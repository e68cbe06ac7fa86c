// Music and sound effects, by asset name. Silent until a host gives it a backend that can be heard.
// Spoken lines take turns: one voice at a time, and a line that comes while another speaks waits for it to end
// rather than cut it, so that no line the child needs is lost.
// The shared object is never destroyed, so a destructor may stop its sounds even while the process exits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace velkit {

class Audio {
public:
    /// `Stop` is an effect that was stopped while it still played. A line that waits is told when it starts.
    enum class Event { Sound, Loop, Music, Stop };
    using Listener = std::function<void(Event event, const std::string& file)>;
    /// Whether a spoken line would still be in time if it were said now. Empty means always.
    using Timeliness = std::function<bool()>;

    Audio();
    static Audio& shared();

    /// Starts afresh: nothing plays or waits and both volumes are 1; the voices stay known. Null means the silent twin.
    void reset(std::unique_ptr<AudioBackend> backend = nullptr);
    void setListener(Listener listener) { listener_ = std::move(listener); }
    /// What makes the sound, for those who want to see what it does.
    AudioBackend& backend() { return *backend_; }

    /// Learns which files are spoken lines from the voice table among the assets (its rows begin with the file).
    /// A file that is not in it is an effect.
    void readVoices(const std::string& table = "lines.json");
    void setVoices(std::set<std::string> files) { voices_ = std::move(files); }
    bool isVoice(const std::string& file) const { return voices_.contains(file); }

    /// A file that cannot be played is reported, gives the id 0 and takes nothing from what plays or waits. A sound
    /// played once replaces its own copy that still plays, which fades out quickly. A spoken line that comes while
    /// another speaks waits for it in the one waiting place, which a newer line takes; its id holds from now on. A line
    /// that is no longer timely when it would have to wait, or when its turn comes, is dropped rather than said late.
    EffectId playEffect(const std::string& file, Timeliness isTimely = {}) {
        return start(file, Event::Sound, isTimely);
    }
    EffectId loopEffect(const std::string& file) { return start(file, Event::Loop, {}); }
    /// False for a line that still waits.
    bool isPlaying(EffectId id) const { return backend_->isPlaying(id); }
    /// It fades out in a moment; a line that waits is dropped. Harmless for a finished or unknown id.
    void stopEffect(EffectId id);
    /// The time that a sound was given is up: it stops, unless it is a line that waited, which keeps its time from
    /// when it started. A line that still waits is dropped.
    void endEffect(EffectId id);
    void stopAllEffects();
    /// Gives the turn to the line that waits once the one speaking has ended, and ends late lines whose time is up.
    /// Called every tick.
    void tend();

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
        std::int64_t lateBy = 0;             ///< milliseconds that a line waited for its turn
        std::optional<std::int64_t> endsAt;  ///< when a line that waited has had its time
    };
    struct Waiting {
        EffectId id;
        std::string file;
        Timeliness isTimely;
        std::int64_t askedAt;
    };

    EffectId start(const std::string& file, Event kind, const Timeliness& isTimely);
    EffectId wait(const std::string& file, const Timeliness& isTimely);
    /// Returns whether it plays.
    bool begin(EffectId id, Playing sound, Event kind);
    bool isSpeaking() const;
    /// Fades out its own copy, once the new sound is sure to play.
    void makeRoomFor(const Playing& sound);
    void stop(EffectId id, std::int64_t fadeFrames);
    bool dropWaiting(EffectId id, const char* why);
    void tell(Event event, const std::string& file) const;

    std::unique_ptr<AudioBackend> backend_;
    Listener listener_;
    std::set<std::string> voices_;
    std::map<EffectId, Playing> effects_;  ///< those that may still be playing
    std::optional<Waiting> waiting_;
    EffectId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace velkit
