/*
 * Ties each sound switch to one of two process-wide flags, from which both its picture and the
 * volume are derived, so a switch built later starts out showing the current state.
 */
#include "shell/Buttons.h"

#include <algorithm>

namespace {

int& flagOf(SoundSwitch::Kind kind) { return kind == SoundSwitch::Music ? music : sound_flag; }

const char* pictureOf(SoundSwitch::Kind kind) {
    if (kind == SoundSwitch::Music) return music ? "setting_soundon.png" : "setting_soundof.png";
    return sound_flag ? "mainscreen_bg_sound_on.png" : "mainscreen_bg_sound_off.png";
}

}  // namespace

SoundSwitch::SoundSwitch(Kind kind, Handler handler) : MenuItem(pictureOf(kind), std::move(handler)), kind_(kind) {}

void SoundSwitch::toggle() {
    // The flag flips first, since the volume and the picture are both read from it.
    flagOf(kind_) = !flagOf(kind_);
    applyVolume();
    setImage(pictureOf(kind_));
}

void SoundSwitch::applyVolume() const {
    const float volume = flagOf(kind_) ? 1 : 0;
    kind_ == Music ? Audio::shared().setMusicVolume(volume) : Audio::shared().setEffectsVolume(volume);
}
