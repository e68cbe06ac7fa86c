/*
 * Passes calls on to a backend that a worker thread opens. Music and volumes asked for before then
 * are kept under the mutex, and the worker replays them before it sets opened_; effects and
 * canPlay join the worker instead. Once openedYet has seen the backend, it reads inUse_ without
 * the lock, so calls must come from one thread.
 */
#include "engine/audio/OpeningBackend.h"

#include "engine/audio/SilentBackend.h"
#include "engine/platform/Log.h"

namespace velkit {

// worker_ is the last field declared, so the mutex and the kept values exist before the thread
// starts.
OpeningBackend::OpeningBackend(Opener open)
    : worker_([this, open = std::move(open)] {
          std::unique_ptr<AudioBackend> backend = open();
          if (!backend) backend = std::make_unique<SilentBackend>();
          const std::lock_guard lock(mutex_);
          // The volumes first, so that the music does not start louder than asked.
          if (volumes_) backend->setVolumes(volumes_->effects, volumes_->music);
          // The lock is held until opened_ is set, so a call made meanwhile waits and then reaches
          // the backend.
          if (music_ && !backend->startMusic(*music_)) logError("The music %s cannot be played", music_->c_str());
          opened_ = std::move(backend);
      }) {}

OpeningBackend::~OpeningBackend() {
    if (worker_.joinable()) worker_.join();
}

bool OpeningBackend::canPlay(const std::string& path) { return opened().canPlay(path); }

bool OpeningBackend::startEffect(EffectId id, const std::string& path, bool loops, Part part) {
    return opened().startEffect(id, path, loops, part);
}

bool OpeningBackend::isPlaying(EffectId id) const {
    const AudioBackend* backend = openedYet();
    return backend && backend->isPlaying(id);
}

void OpeningBackend::stopEffect(EffectId id, std::int64_t fadeFrames) {
    if (AudioBackend* backend = openedYet()) backend->stopEffect(id, fadeFrames);
}

bool OpeningBackend::startMusic(const std::string& path) {
    {
        const std::lock_guard lock(mutex_);
        if (!opened_) {
            music_ = path;
            return true;
        }
    }
    // Once given, the backend is the caller's alone.
    return opened_->startMusic(path);
}

void OpeningBackend::setVolumes(float effects, float music) {
    {
        const std::lock_guard lock(mutex_);
        if (!opened_) {
            volumes_ = {effects, music};
            return;
        }
    }
    opened_->setVolumes(effects, music);
}

AudioBackend& OpeningBackend::opened() {
    if (worker_.joinable()) worker_.join();
    // The worker sets opened_ before it ends, so after the join this is not null.
    return *openedYet();
}

AudioBackend* OpeningBackend::openedYet() const {
    if (!inUse_) {
        const std::lock_guard lock(mutex_);
        inUse_ = opened_.get();
    }
    return inUse_;
}

}  // namespace velkit
