// A window-sized group of nodes that can listen to touches and to the back key.
// Its position is that of its lower-left corner; its anchor, the centre unless set, is only the pivot.
#pragma once

#include "engine/scene/Node.h"

namespace velkit {

/// One finger, in the screen's design space.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
};

/// Never empty when it is delivered.
using Touches = std::vector<Touch>;

class Layer : public Node {
public:
    Layer();

    static Ref<Layer> create() { return std::make_shared<Layer>(); }

    bool isTouchEnabled() const { return isTouchEnabled_; }
    void setTouchEnabled(bool enabled) { isTouchEnabled_ = enabled; }
    bool isKeypadEnabled() const { return isKeypadEnabled_; }
    void setKeypadEnabled(bool enabled) { isKeypadEnabled_ = enabled; }

    // Every layer whose touch is on gets these, so it may see a move or a release without the press.
    virtual void touchesBegan(const Touches&) {}
    virtual void touchesMoved(const Touches&) {}
    virtual void touchesEnded(const Touches&) {}

    virtual void keyBackClicked() {}

private:
    bool isTouchEnabled_ = false;
    bool isKeypadEnabled_ = false;
};

/// A layer that is asked about each new finger, and hears more only of those that it claims.
class SingleTouchLayer : public Layer {
public:
    /// Returns whether the layer claims the finger.
    virtual bool touchBegan(const Touch&) = 0;
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}

    /// Whether a claimed finger is kept from everyone else.
    virtual bool swallowsTouches() const { return false; }
};

}  // namespace velkit
