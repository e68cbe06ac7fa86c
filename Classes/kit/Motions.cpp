/*
 * Builds the shared movements as actions for the caller to run.
 */
#include "kit/Motions.h"

ActionPtr jolt(Point home, float secondsPerJolt, std::initializer_list<Point> offsets) {
    ActionList moves;
    // Offsets count from home and don't add up.
    for (const Point offset : offsets) moves.push_back(moveTo(secondsPerJolt, home + at(offset)));
    moves.push_back(moveTo(secondsPerJolt, home));
    return sequence(std::move(moves));
}

ActionPtr engineJolt(Point home, float secondsPerJolt) {
    // Seven offsets and the return: 0.48 s at 0.06 s each.
    return jolt(home, secondsPerJolt, {{3, 3}, {0, -4}, {-5, 0}, {3, 0.75f}, {3, 3}, {0, -5}, {-5, 0}});
}

ActionPtr bob(float seconds, Point offset) { return forever(moveBy(seconds, offset), moveBy(seconds, -offset)); }
