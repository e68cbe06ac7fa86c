// A picture that hangs on a bone of a skeleton and follows it, and a few questions to put to a skeleton.
#pragma once

#include "kit/Engine.h"

class SkeletonSprite : public Sprite {
public:
    explicit SkeletonSprite(const std::string& file);

    /// Adds the sprite to the skeleton.
    static Ref<SkeletonSprite> create(const std::string& file, const Ref<SkeletonAnimation>& skeleton);

    /// With a bone that the skeleton lacks, the sprite stays where it is.
    void AttachBone(std::string name, float offsetX, float offsetY);

    void CanUpdateScaling(bool follows) { followsScale_ = follows; }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }
    /// No animation ever hides the sprite, so its visibility is its own either way.
    void SetForcedVisibility(bool) {}

private:
    void update(float) override;
    std::optional<BonePose> bone() const;

    std::string boneName_;
    Point offset_;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
};

/// In seconds; 0 for an animation that the skeleton lacks.
float GetAnimationDuration(const SkeletonAnimation& skeleton, const std::string& name);
void PrintAllAnimation(const SkeletonAnimation& skeleton);
void PrintAllBones(const SkeletonAnimation& skeleton);

/// The track on which nearly everything is played.
inline constexpr int MainTrack = 1;

/// Plays the animations one after the other, the first at once. `last` says whether the last one loops.
void perform(SkeletonAnimation& skeleton, const std::vector<std::string>& animations, Playback last = Once);
