#include "engine/audio/MixerDevice.h"

#include <SDL.h>

#include "engine/audio/Gains.h"

namespace velkit {
namespace {

// The mix is made in floating point, so that only the limiter decides what reaches full scale.
constexpr int SampleRate = MixRate;
constexpr int BufferFrames = BlockFrames;

}  // namespace

MixerDevice::MixerDevice(const char* driver) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // signals are the host's business
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!hasDriver) return;

    isOpen_ = Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, MixChannels, BufferFrames, nullptr, 0) == 0;
    if (!isOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerDevice::~MixerDevice() {
    if (!isOpen_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace velkit
