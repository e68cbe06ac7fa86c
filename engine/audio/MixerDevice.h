// Keeps the mixer library open for as long as it lives. The library decodes nothing unless some device is open, and
// the device is always 32-bit float stereo at 48 kHz, the format that every decoded sound takes.
#pragma once

#include <SDL_mixer.h>

namespace velkit {

class MixerDevice {
public:
    /// `driver` is an SDL audio driver's name, or null for the system's choice. A device already open is shared.
    explicit MixerDevice(const char* driver);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool isOpen() const { return isOpen_; }

private:
    bool isOpen_ = false;
};

}  // namespace velkit
