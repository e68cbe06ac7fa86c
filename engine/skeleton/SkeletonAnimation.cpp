/*
 * Plays animations on numbered tracks and draws the resulting pose. Changes to what is playing go
 * through changeTracks, which stores the gap between old and new pose as a glide; update moves
 * time on and hands over to queued animations. The drawing, the box and the bone queries all read
 * pose(), which combines keys, glide and slot alphas and caches the result in pose_. Whatever
 * alters one of these inputs must reset that cache. Plays point into the rig, which the node keeps
 * alive.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <filesystem>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/RigFile.h"

namespace velkit {
namespace {

constexpr float GlideSeconds = 0.12f;
/// Ticks do not add up exactly; an animation that is this near its end has ended.
constexpr double Slack = 1e-4;

/// Each rig is parsed once for each set of pictures. A missing or damaged one is an empty stand-in.
Ref<const rig::Rig> loadRig(const std::string& name) {
    static std::map<std::string, Ref<const rig::Rig>> parsed;
    // The atlas and its page come from the same set, since the atlas gives the page's pixels; the bones do not.
    const std::string atlas = Assets::pictureFile(name + ".atlas").name;
    // The key is the atlas path, so each picture set has its own entry. The reference stays valid
    // because map entries do not move. After a failed load the entry stays null, so the next call
    // tries again.
    Ref<const rig::Rig>& cached = parsed[Assets::pathOf(atlas)];
    if (cached) return cached;
    std::optional<rig::Rig> read =
        rig::readRig({Assets::read(name + ".json").value_or(""), Assets::read(atlas).value_or("")});
    if (read && read->page.find('/') == std::string::npos) {
        // A bare page name is taken to lie beside the atlas: heroes/bat.atlas with page bat.png
        // gives heroes/bat.png. A name that contains a slash is left as it is.
        const std::filesystem::path folder = std::filesystem::path(atlas).parent_path();
        read->page = ((folder.empty() ? "." : folder) / read->page).string();
    }
    if (read) return cached = std::make_shared<rig::Rig>(std::move(*read));
    reportMissing("skeleton", name + ".json");
    return std::make_shared<rig::Rig>();
}

}  // namespace

// heldPose_ keeps a pointer to the rig, so rig_ must stay declared before it.
SkeletonAnimation::SkeletonAnimation(const std::string& name) : name_(name), rig_(loadRig(name)), heldPose_(*rig_) {
    if (!rig_->slots.empty()) page_ = TextureCache::shared().get(rig_->page);
    setUpdating(true);
}

template <class Named>
std::optional<int> SkeletonAnimation::find(const std::vector<Named>& items, const char* kind,
                                           const std::string& name) const {
    const std::optional<int> index = rig::indexOf(items, name);
    const bool isStandIn = rig_->bones.empty();  // and so reported already
    if (!index && !isStandIn) reportMissing(kind, name + " of " + name_);
    return index;
}

// A fresh Track replaces the old one, so the queue is dropped and time restarts at 0 even if the
// same animation was playing.
void SkeletonAnimation::setAnimation(int track, const std::string& name, Playback playback) {
    if (const std::optional<int> index = find(rig_->animations, "animation", name))
        changeTracks([&] { tracks_[track] = {{{&rig_->animations[*index], playback}}}; });
}

void SkeletonAnimation::addAnimation(int track, const std::string& name, Playback playback, float delay) {
    if (!tracks_.contains(track)) return setAnimation(track, name, playback);
    const std::optional<int> index = find(rig_->animations, "animation", name);
    if (!index) return;

    auto& [plays, time] = tracks_[track];
    const Play& before = plays.back();
    // Only the animation in front has used up any time; one still in the queue will start from 0.
    const double played = plays.size() == 1 ? time : 0;
    const double length = before.animation->duration;
    // The end of the loop in progress: with length 2 and 5 seconds played, (floor(2.5) + 1) * 2 =
    // 6. A loop of length 0 takes the other branch, which avoids dividing by zero.
    const double end = before.playback == Loop && length > 0 ? (std::floor(played / length) + 1) * length : length;
    // A delay of 0 or less counts from that end, so -0.5 gives 5.5 here and makes the new
    // animation cut in early.
    const double startsAt = delay > 0 ? delay : end + delay;
    // The moment has already passed, as when an animation played once has been holding its last
    // pose. Nothing is queued here, so replacing the track loses nothing.
    if (plays.size() == 1 && startsAt <= time) return setAnimation(track, name, playback);
    plays.push_back({&rig_->animations[*index], playback, std::max(startsAt, 0.0)});
}

void SkeletonAnimation::clearTrack(int track) {
    if (tracks_.contains(track)) changeTracks([&] { tracks_.erase(track); });
}

void SkeletonAnimation::clearTracks() {
    changeTracks([&] { tracks_.clear(); });
}

std::string SkeletonAnimation::currentAnimation(int track) const {
    return tracks_.contains(track) ? tracks_.at(track).plays.front().animation->name : "";
}

void SkeletonAnimation::changeTracks(const std::function<void()>& change) {
    // Taken before the change and with any running glide in it, so a change in the middle of a
    // glide goes on from what is shown. It is also the pose that stays if the last track goes.
    heldPose_ = pose();
    change();
    pose_.reset();
    if (!hasMoved_) return;

    // keyedPose leaves out the glide, which must be measured against the bare new animation.
    const rig::Pose next = keyedPose();
    glide_.clear();
    for (std::size_t i = 0; i < next.bones.size(); ++i) {
        // With an old turn of 350 and a new one of 10, the remainder of 340 is -20, so the bone
        // starts at -10, which looks the same as 350.
        const rig::Placement &from = heldPose_.bones[i], &to = next.bones[i];
        // Whole turns are left out, or a wheel would unwind them.
        glide_.push_back(
            {from.position - to.position, std::remainder(from.rotation - to.rotation, 360.f), from.scale - to.scale});
    }
    glideLeft_ = GlideSeconds;
}

void SkeletonAnimation::update(float seconds) {
    hasMoved_ = true;
    if (tracks_.empty()) return;
    // The glide runs in real time; the time scale affects only the tracks, and a negative scale
    // stops them.
    glideLeft_ = std::max(0.f, glideLeft_ - seconds);
    for (auto& [number, track] : tracks_) {
        track.time += seconds * std::max(timeScale_, 0.f);
        // A loop, since one long tick may pass several handovers.
        while (track.plays.size() > 1 && track.time >= track.plays[1].startsAt - Slack) {
            // The glide is measured at the very handover, so that animations which join up need none.
            const double leftOver = std::max(0.0, track.time - track.plays[1].startsAt);
            // Just short of the handover, because a loop at exactly its full length would wrap to
            // its first frame. The cache is reset so that changeTracks works out the pose for this
            // moment.
            track.time = std::max(0.0, track.plays[1].startsAt - Slack);
            pose_.reset();
            changeTracks([&playing = track] {
                playing.plays.erase(playing.plays.begin());
                playing.time = 0;
            });
            // The overshoot goes to the new animation: due at 1.0 and reached at 1.03, it starts
            // at 0.03.
            track.time = leftOver;
        }
    }
    pose_.reset();
}

rig::Pose SkeletonAnimation::keyedPose() const {
    if (tracks_.empty()) return heldPose_;
    rig::Pose keyed(*rig_);
    // The map runs in ascending order of track number and apply overwrites, which is how a higher
    // track wins.
    for (const auto& [number, track] : tracks_) {
        const Play& play = track.plays.front();
        const double length = play.animation->duration;
        // At 5 seconds into an animation of length 2, a loop is at 1 and one played once stays at
        // 2.
        keyed.apply(*play.animation,
                    play.playback == Loop && length > 0 ? std::fmod(track.time, length) : std::min(track.time, length));
    }
    return keyed;
}

// The reference is good only until the cache is next reset.
const rig::Pose& SkeletonAnimation::pose() const {
    if (pose_) return *pose_;
    pose_ = keyedPose();
    if (glideLeft_ > 0) {
        // Falls from 1 to 0: with 0.03 seconds left, a quarter of the gap remains. Only bones
        // glide; pictures and alphas switch at once.
        const float share = glideLeft_ / GlideSeconds;
        for (std::size_t i = 0; i < glide_.size(); ++i) {
            rig::Placement& bone = pose_->bones[i];
            bone.position += glide_[i].position * share;
            bone.rotation += glide_[i].rotation * share;
            bone.scale += glide_[i].scale * share;
        }
    }
    // Applied last, so that these values override the animations.
    for (const auto& [slot, alpha] : slotAlphas_) pose_->slots[slot].alpha = alpha;
    return *pose_;
}

void SkeletonAnimation::setSlotAlpha(const std::string& slot, float alpha) {
    if (const std::optional<int> index = find(rig_->slots, "slot", slot)) slotAlphas_[*index] = alpha;
    pose_.reset();
}

std::optional<BonePose> SkeletonAnimation::bone(const std::string& name) const {
    const std::optional<int> index = find(rig_->bones, "bone", name);
    if (!index) return std::nullopt;
    const std::vector<rig::Placement>& bones = pose().bones;
    // Rig angles are clockwise, so the sign is turned.
    BonePose result{.rotation = -bones[*index].rotation};
    // Starts at the bone's origin and carries the point into one parent after another. A bone at
    // (10, 0) under an unturned root at (5, 0) with scale 2 ends at (25, 0).
    for (int up = *index; up != rig::NoBone; up = rig_->bones[up].parent) {
        result.position = bones[up].transform().apply(result.position);
        result.scaleX *= bones[up].scale.x;
        result.scaleY *= bones[up].scale.y;
    }
    return result;
}

std::vector<std::string> SkeletonAnimation::boneNames() const {
    std::vector<std::string> names;
    for (const rig::Bone& each : rig_->bones) names.push_back(each.name);
    return names;
}

Rect SkeletonAnimation::localBox() const { return rig::boxOf(pose().pieces()); }

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld) {
    // An empty rig yields no pieces, so a null page is never drawn from. The order must be kept,
    // as later pieces cover earlier ones.
    for (const auto& [picture, transform, alpha] : pose().pieces()) {
        renderer.draw(page_, {.source = picture->region,
                              .box = picture->box,
                              .toWorld = toWorld * transform,
                              .tint = {.a = std::uint8_t(std::lround(alpha * opacity()))}});
    }
}

}  // namespace velkit
