// How a rig stands at one moment: where its bones are and what its slots show.
#pragma once

#include <vector>

#include "engine/skeleton/Rig.h"

namespace velkit::rig {

struct Pose {
    struct Shown {
        int picture;
        float alpha;
    };

    /// A picture to draw.
    struct Piece {
        const Picture* picture;
        /// From the picture's box to the skeleton's space.
        Affine transform;
        float alpha;
    };

    /// The rest pose. The rig must outlive it.
    explicit Pose(const Rig& rig);

    /// Sets what the animation keys, and leaves the rest.
    void apply(const Animation& animation, float time);

    /// From each bone's space to the skeleton's.
    std::vector<Affine> boneTransforms() const;
    /// What can be seen, back to front.
    std::vector<Piece> pieces() const;

    const Rig* rig;
    std::vector<Placement> bones;
    std::vector<Shown> slots;
};

/// The upright box round the pieces; empty if there are none.
Rect boxOf(std::span<const Pose::Piece> pieces);

}  // namespace velkit::rig
