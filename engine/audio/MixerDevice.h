// Keeps the mixer library open for as long as it lives. The library decodes nothing unless some device is open.
#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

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

using MusicStream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// Opens a sound file without decoding it, going by its content and not its extension. Null if it cannot be played.
MusicStream openStream(const std::string& path);

}  // namespace velkit
