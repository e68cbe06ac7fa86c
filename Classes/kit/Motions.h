// Movements that several levels share.
#pragma once

#include "kit/Design.h"

/// Quick moves to each of the design offsets from `home`, and back to it.
ActionPtr jolt(Point home, float secondsPerJolt, std::initializer_list<Point> offsets);

/// The shudder of a vehicle whose engine starts, round the place where it stands.
ActionPtr engineJolt(Point home, float secondsPerJolt = 0.06f);

/// There and back, without end.
ActionPtr bob(float seconds, Point offset);
