// How a work step recognises a tap or a drop. Boxes are taken at the moment of the test, so a pulsing ring is hit
// only within its size just then. Two nodes are compared as they stand, each in its own parent's space.
#pragma once

#include "kit/Engine.h"

/// The finger, as a work step sees it.
struct Finger {
    Point onScreen;
    // In the scene layer's space:
    Point point;
    Point previous;
    Point began;
};

using HitTest = std::function<bool(const Finger&)>;

/// The finger is in the node's box, wherever the node's parent has moved.
HitTest touches(Ref<Node> node);

struct DropTest {
    static HitTest FingerInRing(Ref<Node> ring) { return touches(std::move(ring)); }
    static HitTest RingOverlapsPart(Ref<Node> ring, Ref<Node> part) {
        return overlap(std::move(ring), std::move(part));
    }
    static HitTest PartContainsRing(Ref<Node> part, Ref<Node> ring);
    static HitTest ProbeOverlapsRing(Ref<Node> probe, Ref<Node> ring) {
        return overlap(std::move(probe), std::move(ring));
    }
    /// The probe stands within a square round the ring, of `side` design units.
    static HitTest ProbeNearRing(Ref<Node> probe, Ref<Node> ring, float side = 300);
    /// The point is the probe's position, or without a probe the finger.
    static HitTest PointInFixedRect(Rect rect, Ref<Node> probe = nullptr);
    static HitTest ProbeOverlapsFixedRect(Ref<Node> probe, Rect rect);
    static HitTest ProbeOverlapsTarget(Ref<Node> probe, Ref<Node> target) {
        return overlap(std::move(probe), std::move(target));
    }
    /// For rows that are tested on release.
    static HitTest PartOverlapsMarker(Ref<Node> part, Ref<Node> marker) {
        return overlap(std::move(part), std::move(marker));
    }
    /// The same, with an area given from the marker's position.
    static HitTest PartOverlapsMarker(Ref<Node> part, Ref<Node> marker, Rect fromMarker);

private:
    static HitTest overlap(Ref<Node> one, Ref<Node> other);
};
