/*
 * Sizes a new layer to the window and pivots it about its centre.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace velkit {

Layer::Layer() {
    setContentSize(Director::shared().windowSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

}  // namespace velkit
