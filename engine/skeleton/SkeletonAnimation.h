// A node that shows a rig and plays its animations. Each track plays one animation at a time, with more queued behind
// it; a higher track overrides a lower one in what it keys, and what no track keys is at rest. The origin is the root
// bone and the anchor has no effect. An unknown rig, animation, bone or slot is reported, and the call does nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"

namespace velkit {

class Texture;

enum Playback { Once, Loop };

struct BonePose {
    /// In the skeleton node's space.
    Point position;
    /// The bone's own scale times its ancestors'.
    float scaleX = 1;
    float scaleY = 1;
    /// The bone's own turn within its parent, in counter-clockwise degrees.
    float rotation = 0;
};

class SkeletonAnimation : public Node {
public:
    /// Loads `name`.json and `name`.atlas.
    explicit SkeletonAnimation(const std::string& name);
    static Ref<SkeletonAnimation> create(const std::string& name) { return std::make_shared<SkeletonAnimation>(name); }

    /// Replaces what the track plays and has queued. An animation played once holds its last pose.
    void setAnimation(int track, const std::string& name, Playback playback);
    /// Starts when the animation before it ends, or ends its current loop; on an empty track, at once. With a `delay`
    /// above 0 it starts that long after the one before it started.
    void addAnimation(int track, const std::string& name, Playback playback, float delay = 0);
    /// With no track left, the skeleton holds its pose until something else plays.
    void clearTrack(int track);
    void clearTracks();
    /// The name of what the track plays or holds; empty if nothing.
    std::string currentAnimation(int track) const;
    /// The atlas page that it draws from; null if the rig has nothing to draw.
    const Ref<Texture>& page() const { return page_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// From 0 to 1. It stays, whatever the animations key, until it is set again.
    void setSlotAlpha(const std::string& slot, float alpha);

    std::optional<BonePose> bone(const std::string& name) const;
    /// In their stored order, as are the bones.
    const std::vector<rig::Animation>& animations() const { return rig_->animations; }
    std::vector<std::string> boneNames() const;

    /// Round what can be seen of the current pose.
    Rect localBox() const override;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Play {
        const rig::Animation* animation;
        Playback playback;
        /// When it takes over, counted from the start of the one before it.
        double startsAt = 0;
    };

    struct Track {
        /// The first is playing.
        std::vector<Play> plays;
        double time = 0;
    };

    template <class Named>
    std::optional<int> find(const std::vector<Named>& items, const char* kind, const std::string& name) const;
    /// Makes a change to the tracks, and lets the bones glide from where they were.
    void changeTracks(const std::function<void()>& change);
    rig::Pose keyedPose() const;
    /// Worked out only when it is asked for: most ticks of a fast replay never need it.
    const rig::Pose& pose() const;

    std::string name_;
    Ref<const rig::Rig> rig_;
    Ref<Texture> page_;
    std::map<int, Track> tracks_;
    std::map<int, float> slotAlphas_;
    float timeScale_ = 1;
    /// Shown while there is no track.
    rig::Pose heldPose_;
    /// How far each bone was from the new animation at the last change; it fades out over `glideLeft_` seconds.
    std::vector<rig::Placement> glide_;
    float glideLeft_ = 0;
    /// False until time has passed, so that a skeleton comes on stage already in its first animation.
    bool hasMoved_ = false;
    mutable std::optional<rig::Pose> pose_;
};

}  // namespace velkit
