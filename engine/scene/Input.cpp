/*
 * Queues the host's touches and back keys in design coordinates, then plays the queue through the
 * running scene once per `deliver`. Each touch passes through `follow`, which serves the
 * single-touch layers, and whatever it returns is gathered by kind for `broadcast`. `fingers_`
 * lasts from one call to the next, so a press and a release in different ticks reach the same
 * claimants. Handlers may change the tree, so layers are looked up anew for each event and tested
 * again just before each call.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace velkit {
namespace {

/// The layers of the running scene that have `isOn` just now, parents first.
template <class T>
std::vector<Ref<T>> listeners(bool (Layer::*isOn)() const) {
    // Strong references keep a listed layer alive even if an earlier handler removes it from the
    // tree.
    std::vector<Ref<T>> found;
    if (const Ref<Scene>& scene = Director::shared().runningScene()) {
        forEachNode(scene, [&](const Ref<Node>& node) {
            if (Ref<T> layer = std::dynamic_pointer_cast<T>(node); layer && (*layer.*isOn)()) found.push_back(layer);
        });
    }
    return found;
}

/// Asked anew before each delivery: the layer served before may have changed the answer.
bool canHear(const Layer& layer) { return layer.isOnStage() && !Director::shared().isChangingScene(); }
bool canFeel(const Layer& layer) { return layer.isTouchEnabled() && canHear(layer); }

/// A scene squeezed for a banner leaves a strip of the screen that belongs to nothing.
bool isOnScene(Point point) {
    const Director& director = Director::shared();
    const Size window = director.windowSize();
    const Ref<Scene>& scene = director.runningScene();
    return scene && scene->localTransform().apply(Rect{0, 0, window.width, window.height}).contains(point);
}

}  // namespace

void Input::touchBegan(int finger, Point pixel) {
    queue_.push_back({Kind::Began, finger, Director::shared().toDesign(pixel)});
}

void Input::touchMoved(int finger, Point pixel) {
    const Event move{Kind::Moved, finger, Director::shared().toDesign(pixel)};
    // Only this finger's newest queued touch may be overwritten, and only if it is a move. Began,
    // Moved to A, Moved to B becomes Began, Moved to B, while a move that follows a release is
    // never merged across it.
    const auto last = std::find_if(queue_.rbegin(), queue_.rend(), [&](const Event& event) {
        return event.kind != Kind::BackKey && event.finger == finger;
    });
    if (last != queue_.rend() && last->kind == Kind::Moved) {
        *last = move;
    } else {
        queue_.push_back(move);
    }
}

void Input::touchEnded(int finger, Point pixel) {
    queue_.push_back({Kind::Ended, finger, Director::shared().toDesign(pixel)});
}

void Input::backKeyPressed() { queue_.push_back({Kind::BackKey}); }

void Input::deliver() {
    // Emptied first, so that input queued by a handler waits for the next call and leaves this
    // loop's iterators valid.
    const std::vector<Event> events = std::exchange(queue_, {});
    Touches together;
    for (auto event = events.begin(); event != events.end(); ++event) {
        if (event->kind == Kind::BackKey) {
            for (const Ref<Layer>& layer : listeners<Layer>(&Layer::isKeypadEnabled)) {
                if (canHear(*layer)) layer->keyBackClicked();
            }
            continue;
        }
        if (const std::optional<Touch> touch = follow(*event)) together.push_back(*touch);
        // Began 1, Began 2, Moved 1 gives one `touchesBegan` with two touches, then one
        // `touchesMoved`. A back key also closes a run, so the order of events is kept.
        const bool isLastOfItsKind = event + 1 == events.end() || event[1].kind != event->kind;
        if (isLastOfItsKind && !together.empty()) broadcast(event->kind, std::exchange(together, {}));
    }
}

std::optional<Touch> Input::follow(const Event& event) {
    if (event.kind == Kind::Began) {
        if (!isOnScene(event.location)) {
            fingers_.erase(event.finger);  // all that this finger does reaches nothing
            return std::nullopt;
        }
        // Overwrites any earlier entry for this finger, with its claimants.
        fingers_[event.finger] = {event.location};
    }
    const auto known = fingers_.find(event.finger);
    if (known == fingers_.end()) return std::nullopt;
    Finger& finger = known->second;
    // Stores the new location while handing out the old one; on a press the two are equal.
    const Touch touch{event.finger, event.location, std::exchange(finger.location, event.location)};

    if (event.kind == Kind::Began) {
        const auto layers = listeners<SingleTouchLayer>(&Layer::isTouchEnabled);
        // Walked backwards to ask children before their parents. A layer that claims without
        // swallowing lets the next be asked too, so a finger can have several claimants.
        for (auto layer = layers.rbegin(); layer != layers.rend() && !finger.isSwallowed; ++layer) {
            if (!canFeel(**layer) || !(*layer)->touchBegan(touch)) continue;
            finger.claimants.push_back(*layer);
            finger.isSwallowed = (*layer)->swallowsTouches();
        }
    } else {
        for (const auto& claimant : finger.claimants) {
            // Claimants are held weakly: one destroyed since the press is passed over.
            const Ref<SingleTouchLayer> layer = claimant.lock();
            if (!layer || !canFeel(*layer)) continue;
            event.kind == Kind::Moved ? layer->touchMoved(touch) : layer->touchEnded(touch);
        }
    }

    // Read before the erase, which destroys the entry that `finger` refers to.
    const bool isSwallowed = finger.isSwallowed;
    if (event.kind == Kind::Ended) fingers_.erase(known);
    return isSwallowed ? std::nullopt : std::optional(touch);
}

void Input::broadcast(Kind kind, const Touches& touches) {
    const auto handler = kind == Kind::Began   ? &Layer::touchesBegan
                         : kind == Kind::Moved ? &Layer::touchesMoved
                                               : &Layer::touchesEnded;
    for (const Ref<Layer>& layer : listeners<Layer>(&Layer::isTouchEnabled)) {
        if (canFeel(*layer)) (*layer.*handler)(touches);
    }
}

}  // namespace velkit
