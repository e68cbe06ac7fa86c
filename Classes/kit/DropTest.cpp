#include "kit/DropTest.h"

#include "kit/Design.h"

HitTest touches(Ref<Node> node) {
    return [=](const Finger& finger) { return node->holds(finger.onScreen); };
}

HitTest DropTest::overlap(Ref<Node> one, Ref<Node> other) {
    return [=](const Finger&) { return one->box().intersects(other->box()); };
}

HitTest DropTest::PartContainsRing(Ref<Node> part, Ref<Node> ring) {
    return [=](const Finger&) { return part->box().contains(ring->position()); };
}

HitTest DropTest::ProbeNearRing(Ref<Node> probe, Ref<Node> ring, float side) {
    return [=, size = by(side, side)](const Finger&) {
        return Rect::around(ring->position(), {size.x, size.y}).contains(probe->position());
    };
}

HitTest DropTest::PointInFixedRect(Rect rect, Ref<Node> probe) {
    return [=](const Finger& finger) { return rect.contains(probe ? probe->position() : finger.point); };
}

HitTest DropTest::ProbeOverlapsFixedRect(Ref<Node> probe, Rect rect) {
    return [=](const Finger&) { return probe->box().intersects(rect); };
}

HitTest DropTest::PartOverlapsMarker(Ref<Node> part, Ref<Node> marker, Rect fromMarker) {
    return [=](const Finger&) {
        return part->box().intersects(
            {marker->x() + fromMarker.x, marker->y() + fromMarker.y, fromMarker.width, fromMarker.height});
    };
}
