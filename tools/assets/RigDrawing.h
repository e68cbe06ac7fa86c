// Reads the bones, slots and pictures of a rig out of its SVG drawing.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Rig.h"
#include "tools/assets/Drawing.h"

namespace workshop {

struct RigDrawing {
    /// One picture of one slot.
    struct Part {
        int slot;
        int picture;
        /// SVG content in the coordinates of the slot's bone.
        std::string content;
        /// How much the bones enlarge it at rest.
        float magnification;
    };

    /// In the game's sense (y up). It has no animations yet, and its pictures have no boxes.
    velkit::rig::Rig rig;
    std::vector<Part> parts;
    /// The picture to show when a slot that is hidden at rest is given an alpha, by slot.
    std::vector<int> usualPictures;
};

RigDrawing readRigDrawing(Drawing& drawing);

}  // namespace workshop
