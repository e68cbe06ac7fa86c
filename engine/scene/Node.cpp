/*
 * Keeps the scene tree, its transforms and the stage state, and owns the actions and timers that
 * run on each node. Children stay sorted by z, which both drawing and insertion rely on. Going on
 * or off stage spreads from parent to children; removal also ends all activities below, whereas
 * `release` only cuts the link.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace velkit {

Node::~Node() {
    stopAllActions();
    // Children may outlive this node through other references, so their raw parent pointers must
    // be cleared.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

bool Node::isShown() const { return isVisible_ && scaleX_ != 0 && scaleY_ != 0 && (!parent_ || parent_->isShown()); }

Affine Node::localTransform() const {
    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Affine transform = Affine::placing({}, rotation_, scaleX_, scaleY_);
    // Shifts the origin so that the pivot stays put under scale and rotation. Placed by corner at
    // (0, 0), with pivot (160, 240) and scale 0.5, the pivot maps to (80, 120), so the origin
    // becomes (80, 120).
    const Point origin = position_ + ((isPlacedByCorner_ ? pivot : Point{}) - transform.apply(pivot));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Point Node::toLocal(Point world) const {
    const std::optional<Affine> inverse = worldTransform().inverse();
    return inverse ? inverse->apply(world) : Nowhere;
}

Rect Node::box() const {
    // A box without area contains no point, so a node at scale 0 cannot be hit.
    if (scaleX_ == 0 || scaleY_ == 0) return {position_.x, position_.y, 0, 0};
    return localTransform().apply(localBox());
}

Ref<Node> Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : *found;
}

void Node::adopt(Ref<Node> child, int z) {
    if (child->parent_) child->parent_->release(*child);
    child->parent_ = this;
    child->zOrder_ = z;
    insertInOrder(child);
    if (isOnStage_) child->enterStage();
}

void Node::insertInOrder(Ref<Node> child) {
    // Inserts after equals: a new child of z 0 among 0, 0, 1 lands third.
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder);
    children_.insert(place, std::move(child));
}

void Node::release(Node& child) {
    child.parent_ = nullptr;
    std::erase(children_, child.shared_from_this());
}

void Node::removeFromParent() {
    // The parent may hold the last other reference; this one keeps the node alive until the end.
    // The parent is let go last, so `onExit` can still reach it.
    const Ref<Node> self = shared_from_this();
    leaveStage();
    endActivities();
    if (parent_) parent_->release(*this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (!parent_) return;
    Ref<Node> self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertInOrder(std::move(self));
}

std::weak_ptr<void> Node::lifeline() const {
    if (!lifeline_) lifeline_ = std::make_shared<bool>();
    return lifeline_;
}

void Node::enterStage() {
    // The flag is set before `onEnter`, so children added there enter at once through `adopt`, and
    // the loop's call on them returns here. The loop runs over a copy because entering may change
    // the list.
    if (std::exchange(isOnStage_, true)) return;
    onEnter();
    for (const Ref<Node>& child : std::vector(children_)) child->enterStage();
}

void Node::leaveStage() {
    if (!std::exchange(isOnStage_, false)) return;
    onExit();
    for (const Ref<Node>& child : std::vector(children_)) child->leaveStage();
}

void Node::endActivities() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children_) child->endActivities();
}

void Node::run(ActionPtr action) {
    action->start(*this);
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
}

void Node::stopAllActions() {
    // The list is emptied before any `stop` runs, and `isOver` marks the entries for whoever still
    // shares them.
    for (const Ref<RunningAction>& running : std::exchange(actions_, {})) {
        running->isOver = true;
        running->action->stop();
    }
}

bool Node::isRunningEndlessAction() const {
    return std::ranges::any_of(actions_, [](const Ref<RunningAction>& each) { return each->action->isEndless(); });
}

void Node::scheduleOnce(std::function<void()> function, float delay) {
    addTimer({.function = std::move(function), .dueIn = delay});
}

void Node::addTimer(Timer timer) {
    const auto pending = std::ranges::find(timers_, timer.key, &Timer::key);
    // Keyless timers would match one another in the search, so only a keyed one is turned away as
    // a duplicate.
    if (timer.key && pending != timers_.end()) return;
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Node::removeTimer(const Timer::Key& key) {
    // Wrapped in an optional, the key never equals that of a keyless timer.
    const auto pending = std::ranges::find(timers_, std::optional(key), &Timer::key);
    if (pending == timers_.end()) return;
    (*pending)->isOver = true;
    timers_.erase(pending);
}

void Node::unscheduleAll() {
    for (const Ref<Timer>& timer : std::exchange(timers_, {})) timer->isOver = true;
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible_ || scaleX_ == 0 || scaleY_ == 0) return;
    const Affine toWorld = parentToWorld * localTransform();
    auto child = children_.begin();
    // Stops at the first child of z 0 or more; the node draws itself there, then the remaining
    // children over it.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld);
}

}  // namespace velkit
