/*
 * Keeps a picture on a bone by copying the bone's pose to the sprite on each update. The bone is
 * looked up by name through the parent every time, so the sprite must be a child of a skeleton
 * before it is attached, and without a bone it simply keeps its last pose. The free functions read
 * a skeleton's lists or queue its animations.
 */
#include "kit/SkeletonSprite.h"

SkeletonSprite::SkeletonSprite(const std::string& file) : Sprite(file) { setUpdating(true); }

Ref<SkeletonSprite> SkeletonSprite::create(const std::string& file, const Ref<SkeletonAnimation>& skeleton) {
    if (file.empty()) logError("Invalid filename for sprite");
    return skeleton->addChild(std::make_shared<SkeletonSprite>(file));
}

// The name is stored before the check because `bone` searches by it. A failed search clears it, so
// later updates do nothing.
void SkeletonSprite::AttachBone(std::string name, float offsetX, float offsetY) {
    boneName_ = std::move(name);
    offset_ = {offsetX, offsetY};
    if (bone()) return;
    logError("Argument must be non-NULL, Can not find Bone");
    boneName_.clear();
}

std::optional<BonePose> SkeletonSprite::bone() const {
    const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(parent());
    return skeleton && !boneName_.empty() ? skeleton->bone(boneName_) : std::nullopt;
}

void SkeletonSprite::update(float) {
    const std::optional<BonePose> pose = bone();
    if (!pose) return;
    if (followsScale_) setScale(pose->scaleX, pose->scaleY);
    // The pose and the node count angles in opposite senses: a bone at 30 gives a sprite at -30.
    if (followsRotation_) setRotation(-pose->rotation);
    // The offset is not turned or scaled with the bone: a bone at (100, 50) with offset (5, 0)
    // puts the sprite at (105, 50) at any angle.
    if (followsPosition_) setPosition(pose->position + offset_);
}

float GetAnimationDuration(const SkeletonAnimation& skeleton, const std::string& name) {
    for (const auto& animation : skeleton.animations()) {
        if (animation.name == name) return animation.duration;
    }
    return 0;
}

void PrintAllAnimation(const SkeletonAnimation& skeleton) {
    for (const auto& animation : skeleton.animations()) log("%s,%f", animation.name.c_str(), animation.duration);
}

void PrintAllBones(const SkeletonAnimation& skeleton) {
    for (const std::string& name : skeleton.boneNames()) log("%s", name.c_str());
}

void perform(SkeletonAnimation& skeleton, const std::vector<std::string>& animations, Playback last) {
    for (const std::string& name : animations) {
        // Compares addresses, not text, so a name listed twice gets `last` only at the end of the
        // list. A single name is both first and last; an empty list changes nothing.
        const Playback playback = &name == &animations.back() ? last : Once;
        if (&name == &animations.front()) {
            skeleton.setAnimation(MainTrack, name, playback);
        } else {
            skeleton.addAnimation(MainTrack, name, playback);
        }
    }
}
