/*
 * Brings mouse and finger events onto one path: each becomes a share of the window, and point
 * turns that into pixels of the Director's frame and into touches with ids of their own. held_
 * knows which pointers are down and so decides what an event means. That is also how losing focus
 * or minimising can end open touches without a release event.
 */
#include "desktop/Controls.h"

#include <algorithm>

#include "engine/scene/Director.h"

using namespace velkit;

namespace {

Input& input() { return Director::shared().input(); }

}  // namespace

void Controls::handle(const SDL_Event& event, Size window) {
    const auto mouse = [&](Phase phase, int x, int y) {
        point({SDL_MOUSE_TOUCHID, 0}, phase, {x / window.width, y / window.height});
    };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };
    const auto finger = [&](Phase phase) {
        point({event.tfinger.touchId, event.tfinger.fingerId}, phase, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(Phase::Down);
        case SDL_MOUSEMOTION: return mouse(Phase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP: return button(Phase::Up);
        case SDL_FINGERDOWN: return finger(Phase::Down);
        case SDL_FINGERMOTION: return finger(Phase::Move);
        case SDL_FINGERUP: return finger(Phase::Up);
        case SDL_WINDOWEVENT: return windowChanged(event.window.event);
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_KEYDOWN:
            // Key repeat is left out, so holding Escape counts as one press.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input().backKeyPressed();
            break;
    }
}

void Controls::point(Pointer pointer, Phase phase, Point share) {
    // A held mouse is followed beyond the window's edge, where no finger could go.
    const Size frame = Director::shared().frameSize();
    // A share of 1.2 on a frame 1024 wide ends at 1024.
    const Point pixel{std::clamp(share.x, 0.f, 1.f) * frame.width, std::clamp(share.y, 0.f, 1.f) * frame.height};

    const auto held = held_.find(pointer);
    if (held == held_.end()) {
        // A mouse that moves with no button down ends here, and so does the late release of a
        // finger that releaseAll has already ended.
        if (phase != Phase::Down) return;
        held_[pointer] = {nextFingerId_, pixel};
        input().touchBegan(nextFingerId_++, pixel);
    } else if (phase == Phase::Up) {
        input().touchEnded(held->second.id, pixel);
        held_.erase(held);
    } else {
        // Kept so that releaseAll can end the touch where it was last seen.
        held->second.pixel = pixel;
        input().touchMoved(held->second.id, pixel);
    }
}

void Controls::windowChanged(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_LEAVE:
        case SDL_WINDOWEVENT_FOCUS_LOST: return releaseAll();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setMinimised(false);
    }
}

// The real release would never arrive: a part would stay held, or a car drive on.
void Controls::releaseAll() {
    for (const auto& [pointer, finger] : std::exchange(held_, {})) input().touchEnded(finger.id, finger.pixel);
}

void Controls::setMinimised(bool minimised) {
    // Minimising can bring both MINIMIZED and HIDDEN; only the first of them gets past this line.
    if (std::exchange(isMinimised_, minimised) == minimised) return;
    if (!minimised) return application_.willEnterForeground();
    releaseAll();
    application_.enteredBackground();
}
