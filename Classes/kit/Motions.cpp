#include "kit/Motions.h"

ActionPtr engineJolt(Point home, float secondsPerJolt) {
    ActionList jolts;
    for (const Point offset :
         {by(3, 3), by(0, -4), by(-5, 0), by(3, 0.75f), by(3, 3), by(0, -5), by(-5, 0), by(0, 0)}) {
        jolts.push_back(moveTo(secondsPerJolt, home + offset));
    }
    return sequence(std::move(jolts));
}

ActionPtr bob(float seconds, Point offset) { return forever(moveBy(seconds, offset), moveBy(seconds, -offset)); }
