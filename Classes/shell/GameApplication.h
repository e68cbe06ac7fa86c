// The game's life cycle: launch, going to the background and coming back.
#pragma once

#include "engine/platform/Application.h"

class GameApplication : public velkit::Application {
public:
    /// The host has told the director the size of its frame by now.
    bool launchFinished() override;
    void enteredBackground() override;
    void willEnterForeground() override;
};
