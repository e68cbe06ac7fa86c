// Plays as a small child would: it taps, drags and scribbles, half the time at random and half the time at whatever
// pulses or is pointed at. It knows what hints look like and nothing about any level, and leaves the panel alone.
#pragma once

#include <random>

#include "tools/replay/Session.h"

namespace replay {

class Toddler {
public:
    Toddler(Session& session, std::mt19937& whims, double deadline)
        : session_(session), whims_(whims), deadline_(deadline) {}

    /// Until the level ends or the session's clock reaches the deadline.
    void play();

private:
    using Nodes = std::vector<Ref<velkit::Node>>;

    /// What catches the eye.
    struct Sights {
        Nodes rings;
        Nodes pulsing;
        Nodes stillHands;
        Nodes movingHands;
        Nodes joysticks;
    };

    Sights look();

    // Gestures. Each begins and ends with the finger lifted.
    bool followAHint();
    void fidget();
    void tap(Point point);
    void drive(const velkit::Node& joystick);
    void copy(const velkit::Node& hand);
    void carry(Point from, std::optional<Point> towards = std::nullopt);

    // Parts of gestures, with the finger down.
    bool press(Point point);
    void glide(Point to);
    void bringTo(const velkit::Node& target, float reach);
    void scribble(Point centre, float reach, const std::function<bool()>& isWorthIt);
    void rub(velkit::Rect region);

    bool isDone() const { return session_.hasLevelEnded() || session_.seconds() >= deadline_; }
    void wait(double seconds);

    float between(float low, float high) { return std::uniform_real_distribution(low, high)(whims_); }
    bool chance(float share) { return between(0, 1) < share; }
    Point near(Point point, float reach) { return point + Point{between(-reach, reach), between(-reach, reach)}; }
    Point within(velkit::Rect box) { return {between(box.x, box.right()), between(box.y, box.top())}; }
    Point pointOn(const velkit::Node& node);
    Point pointedAtBy(const velkit::Node& hand);
    Point anywhere();

    template <class T>
    const T& oneOf(const std::vector<T>& choices) {
        return choices[whims_() % choices.size()];
    }

    Session& session_;
    std::mt19937& whims_;
    double deadline_;
};

}  // namespace replay
