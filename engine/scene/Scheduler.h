// Lets one tick pass for a scene tree: first the actions, then the nodes' own updates, then the scheduled functions.
// Each round works from a list made as it begins, so anything may add or remove anything while it runs.
#pragma once

#include "engine/scene/Node.h"

namespace velkit {

class Scheduler {
public:
    static void advance(const Ref<Node>& root, double seconds);

private:
    static void advanceActions(const Ref<Node>& root, double seconds);
    static void updateNodes(const Ref<Node>& root, double seconds);
    static void advanceTimers(const Ref<Node>& root, double seconds);
};

/// Visits a tree, parents first and siblings in drawing order. The visitor must leave the tree as it is.
template <class Visitor>
void forEachNode(const Ref<Node>& root, const Visitor& visitor) {
    visitor(root);
    for (const Ref<Node>& child : root->children()) forEachNode(child, visitor);
}

}  // namespace velkit
