// A backend that is opened on a worker, so that a sound device that is slow to open, or slow to be found missing,
// holds up nothing else. Until it is open it keeps the music and the volumes, and hands them over as it opens: the
// music starts then, without waiting for another call. An effect waits for it, so that no line is lost.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioBackend.h"

namespace velkit {

class OpeningBackend final : public AudioBackend {
public:
    /// `open` runs on the worker, and gives what makes the sound; it must not give null.
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;

    explicit OpeningBackend(Opener open);
    /// Waits for the worker.
    ~OpeningBackend() override;
    OpeningBackend(const OpeningBackend&) = delete;
    OpeningBackend& operator=(const OpeningBackend&) = delete;

    /// Like an effect, it waits for the backend.
    bool canPlay(const std::string& path) override;
    bool startEffect(EffectId id, const std::string& path, bool loops, Part part) override;
    /// Neither waits: nothing plays before the backend is open.
    bool isPlaying(EffectId id) const override;
    void stopEffect(EffectId id, std::int64_t fadeFrames) override;
    /// True while the backend opens; whether the file plays is then for it to say.
    bool startMusic(const std::string& path) override;
    void setVolumes(float effects, float music) override;

    /// The backend that was opened, once it is: waits for it.
    AudioBackend& opened();

private:
    struct Volumes {
        float effects, music;
    };

    /// Null while it opens. Never waits.
    AudioBackend* openedYet() const;

    // Shared with the worker, until it gives the backend.
    mutable std::mutex mutex_;
    std::unique_ptr<AudioBackend> opened_;
    std::optional<std::string> music_;
    std::optional<Volumes> volumes_;

    mutable AudioBackend* inUse_ = nullptr;  ///< once seen to be open, without the lock
    std::thread worker_;
};

}  // namespace velkit
