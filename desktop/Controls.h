// Turns the window's events into the game's touches, back key and life cycle. The left mouse button is a finger.
#pragma once

#include <SDL_events.h>

#include <map>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/scene/Geometry.h"

class Controls {
public:
    explicit Controls(velkit::Application& application) : application_(application) {}

    /// `window` is the window's size in the units of the mouse's position.
    void handle(const SDL_Event& event, velkit::Size window);

    bool isMinimised() const { return isMinimised_; }
    bool isClosed() const { return isClosed_; }

private:
    /// A device, and one of its fingers.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Phase { Down, Move, Up };

    struct Finger {
        int id;
        velkit::Point pixel;
    };

    /// `share` is the place as a share of the window's width and height.
    void point(Pointer pointer, Phase phase, velkit::Point share);
    void windowChanged(int change);
    void releaseAll();
    void setMinimised(bool minimised);

    velkit::Application& application_;
    std::map<Pointer, Finger> held_;
    int nextFingerId_ = 0;
    bool isMinimised_ = false;
    bool isClosed_ = false;
};
