// The element of the scene tree: a place, a size and children, with the actions and schedules that run on it.
// A parent owns its children. Actions and schedules run only while the node is on stage, and die with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Timer.h"

namespace velkit {

class Renderer;

template <class T>
using Ref = std::shared_ptr<T>;

/// Where a point ends up that is converted through a scale of 0: outside every box.
inline constexpr Point Nowhere{-1e8f, -1e8f};

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    static Ref<Node> create() { return std::make_shared<Node>(); }

    // Place and look.

    Point position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Point position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float x, float y) { scaleX_ = x, scaleY_ = y; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The point that the node is placed by and turns about, as a share of its content size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    /// Neither it nor any node above it is hidden or at scale 0.
    bool isShown() const;

    /// Does not pass to children.
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Spaces and boxes.

    /// From this node's space to its parent's.
    Affine localTransform() const;
    /// From this node's space to the screen's design space.
    Affine worldTransform() const;
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const;
    Point worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }

    /// What the node covers, in its own space.
    virtual Rect localBox() const { return {0, 0, contentSize_.width, contentSize_.height}; }
    /// What the node covers just now, in its parent's space. A hidden node keeps its box.
    Rect box() const;
    /// Whether `box()` holds a point of the screen.
    bool holds(Point world) const { return box().contains(parent_ ? parent_->toLocal(world) : world); }

    // The tree.

    Node* parent() const { return parent_; }
    /// In drawing order. Those below z 0 are drawn behind this node.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Ref<Node> childByTag(int tag) const;

    /// Returns the child, so that it can be made, added and kept in one line.
    template <class T>
    Ref<T> addChild(Ref<T> child, int z = 0) {
        adopt(child, z);
        return child;
    }

    /// Also ends the actions and schedules of the node and of all below it.
    void removeFromParent();
    void removeAllChildren();

    int zOrder() const { return zOrder_; }
    /// Makes the node the last among those of that z, even if it had that z already.
    void setZOrder(int z);

    bool isOnStage() const { return isOnStage_; }
    /// From now on nothing runs on the node or below it, no action, update or schedule, and nothing new that is added
    /// there: it stays as it stands, and is still drawn.
    void freeze() { isFrozen_ = true; }
    bool isFrozen() const { return isFrozen_; }
    /// Expires with the node.
    std::weak_ptr<void> lifeline() const;

    // Actions.

    void run(ActionPtr action);
    void stopAllActions();
    bool isRunningActions() const { return !actions_.empty(); }
    bool isRunningEndlessAction() const;

    // Schedules, keyed by member function. Scheduling a pending one again keeps its running timer.

    /// Runs `member` every `interval` seconds (0: every tick), `repeats` + 1 times, first after `firstDelay` if given.
    template <class Class>
    void schedule(void (Class::*member)(), float interval = 0, unsigned repeats = Forever, float firstDelay = 0) {
        addTimer({.key = Timer::keyOf(member),
                  .function = [self = static_cast<Class*>(this), member] { (self->*member)(); },
                  .interval = interval,
                  .repeatsLeft = repeats,
                  .dueIn = firstDelay > 0 ? firstDelay : interval});
    }

    template <class Class>
    void scheduleOnce(void (Class::*member)(), float delay) {
        schedule(member, 0, 0, delay);
    }

    /// A one-shot without a key: only `unscheduleAll` takes it back.
    void scheduleOnce(std::function<void()> function, float delay);

    template <class Class>
    void unschedule(void (Class::*member)()) {
        removeTimer(Timer::keyOf(member));
    }

    void unscheduleAll();

    /// Draws the node and all below it.
    void visit(Renderer& renderer, const Affine& parentToWorld);

protected:
    /// Called before the children come on stage.
    virtual void onEnter() {}
    /// Called before the children leave the stage.
    virtual void onExit() {}
    /// Called every tick after `setUpdating(true)`: after the actions, parents first, before the schedules.
    virtual void update(float /*seconds*/) {}
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}

    void setUpdating(bool updating) { isUpdating_ = updating; }
    /// From now on the position is that of the lower-left corner, and the anchor only the pivot.
    void placeByCorner() { isPlacedByCorner_ = true; }
    /// Lets a child go as it is: on stage, with everything on it still running.
    void release(Node& child);

private:
    friend class Director;
    friend class Scheduler;

    struct RunningAction {
        ActionPtr action;
        bool isOver = false;
    };

    void adopt(Ref<Node> child, int z);
    void insertInOrder(Ref<Node> child);
    void enterStage();
    void leaveStage();
    void endActivities();
    void addTimer(Timer timer);
    void removeTimer(const Timer::Key& key);

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = -1;
    std::uint8_t opacity_ = 255;
    bool isVisible_ = true;
    bool isPlacedByCorner_ = false;
    bool isOnStage_ = false;
    bool isUpdating_ = false;
    bool isFrozen_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    // Shared with the scheduler for the length of a tick, so that each may remove itself while it runs.
    std::vector<Ref<RunningAction>> actions_;
    std::vector<Ref<Timer>> timers_;
    mutable Ref<void> lifeline_;
};

}  // namespace velkit
