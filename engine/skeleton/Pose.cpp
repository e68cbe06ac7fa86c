/*
 * Turns keyed animations into pictures to draw. A pose starts as a copy of the rig's rest values,
 * apply overwrites what the timelines key, boneTransforms chains the placements down the tree, and
 * pieces joins each visible picture to its bone's transform. The pose's bones and slots run
 * parallel to the rig's, so one index serves both, and targets and parents must be valid for this
 * rig.
 */
#include "engine/skeleton/Pose.h"

#include <algorithm>

namespace velkit::rig {

Pose::Pose(const Rig& rig) : rig(&rig) {
    for (const Bone& bone : rig.bones) bones.push_back(bone.rest);
    for (const Slot& slot : rig.slots) slots.push_back({slot.restPicture, slot.restAlpha});
}

void Pose::apply(const Animation& animation, float time) {
    for (const auto& [property, target, keys] : animation.timelines) {
        const Point value = sample(keys, time);
        // Values build on the rest pose, not on the current one, so applying twice changes
        // nothing: a rest rotation of 30 with a key of 15 gives 45 each time. For a slot the
        // target is no bone index, so the bones must not be read.
        const Placement rest = isOfBone(property) ? rig->bones[target].rest : Placement{};
        switch (property) {
            case Property::Move: bones[target].position = rest.position + value; break;
            case Property::Rotate: bones[target].rotation = rest.rotation + value.x; break;
            case Property::Scale: bones[target].scale = {rest.scale.x * value.x, rest.scale.y * value.y}; break;
            // The fraction is cut off. A value between two keys lies between their indices, so it
            // is enough that the keys themselves are in range.
            case Property::Picture: slots[target].picture = int(value.x); break;
            case Property::Alpha: slots[target].alpha = value.x; break;
        }
    }
}

std::vector<Affine> Pose::boneTransforms() const {
    std::vector<Affine> transforms;
    transforms.reserve(bones.size());
    for (const Placement& bone : bones) {
        // The number of transforms made so far is the index of this bone. Its parent comes
        // earlier, so the parent's transform is already there.
        const int parent = rig->bones[transforms.size()].parent;
        transforms.push_back(parent == NoBone ? bone.transform() : transforms[parent] * bone.transform());
    }
    return transforms;
}

std::vector<Pose::Piece> Pose::pieces() const {
    const std::vector<Affine> transforms = boneTransforms();
    std::vector<Piece> pieces;
    pieces.reserve(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].picture == NoPicture || slots[i].alpha <= 0) continue;
        const Picture& picture = rig->slots[i].pictures[slots[i].picture];
        const Affine& transform = transforms[rig->slots[i].bone];
        if (!picture.box.isEmpty() && !transform.isFlat())
            pieces.push_back({&picture, transform, std::min(slots[i].alpha, 1.f)});
    }
    return pieces;
}

Rect boxOf(std::span<const Pose::Piece> pieces) {
    if (pieces.empty()) return {};
    // The bounds start inside out, so the first box replaces both.
    Point low{INFINITY, INFINITY}, high = -low;
    for (const Pose::Piece& piece : pieces) {
        const Rect box = piece.transform.apply(piece.picture->box);
        low = {std::min(low.x, box.x), std::min(low.y, box.y)};
        high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace velkit::rig
