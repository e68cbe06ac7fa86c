/*
 * Starts the game and carries it through the background and back: launch sets up the screen size,
 * settings and music before the main menu runs as first scene. Going to the background silences
 * the volumes but leaves the player's sound flags alone, so the return can read them.
 */
#include "shell/GameApplication.h"

#include "bridge/demoClass.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"
#include "kit/Design.h"
#include "shell/HelloWorld.h"
#include "shell/RoundFadeTransition.h"

bool GameApplication::launchFinished() {
    Director& director = Director::shared();
    setScreenClass(director.frameSize());
    My_ScreenSize = DesignSize;
    director.setDesignSize(DesignSize);

    Settings& settings = Settings::shared();
    settings.setFloat(Director::ScaleRatioKey, 1);
    settings.setBool(AdGravityBottomKey, true);
    settings.flush();

    Audio::shared().playMusic("MUSIC.mp3");
    Audio::shared().setMusicVolume(1);

    RoundFadeTransition::keepPicture();
    director.runWithScene(HelloWorld::scene());
    return true;
}

void GameApplication::enteredBackground() {
    Director::shared().stopAnimation();
    Audio::shared().setEffectsVolume(0);
    Audio::shared().setMusicVolume(0);
}

void GameApplication::willEnterForeground() {
    Director::shared().startAnimation();
    // Only sound that was switched on comes back; with the flag at 0 the volume stays 0.
    if (sound_flag == 1) Audio::shared().setEffectsVolume(1);
    if (music == 1) Audio::shared().setMusicVolume(1);
}
