// A rig as the asset build writes it and the game reads it. Both files are JSON: NAME.json has the bones, slots and
// animations, and NAME.atlas says where on the page each picture is.
#pragma once

#include <string>

#include "engine/skeleton/Rig.h"

namespace velkit::rig {

struct RigFiles {
    std::string json;
    std::string atlas;
};

RigFiles writeRig(const Rig& rig);
/// Nothing if either file is damaged. Every index in a rig that is returned is in range.
std::optional<Rig> readRig(const RigFiles& files);

}  // namespace velkit::rig
