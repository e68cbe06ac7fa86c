// Movements that several levels share.
#pragma once

#include "kit/Design.h"

/// The shudder of a vehicle whose engine starts, round the place where it stands.
ActionPtr engineJolt(Point home, float secondsPerJolt = 0.06f);

/// There and back, without end.
ActionPtr bob(float seconds, Point offset);
