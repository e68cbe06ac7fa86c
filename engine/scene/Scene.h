// The root of what is on screen, and the scene that stands between two others while one gives way to the next.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Layer.h"

namespace velkit {

class Texture;

using PictureFound = std::function<void(const std::shared_ptr<Texture>&)>;

/// Each picture that `view` would draw on the screen if it were shown as it stands, at full size if it is shrunk to
/// nothing: so that a story can have them made ready before it shows the view.
void forEachPictureShownBy(Node& view, const PictureFound& found);

class Scene : public Layer {
public:
    static Ref<Scene> create() { return std::make_shared<Scene>(); }

protected:
    void onEnter() override;
};

/// Holds both scenes as its children, so both run until `finish`. A subclass supplies the effect.
class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Ref<Scene> incoming) : duration_(duration), incoming_(std::move(incoming)) {}

    const Ref<Scene>& incoming() const { return incoming_; }

protected:
    float duration() const { return duration_; }

    void onEnter() override;
    void onExit() override;
    /// While the incoming scene is hidden, tells the renderer in each frame that the outgoing scene is leaving and asks
    /// it to make ready what the incoming one would show; at the first frame, it lets the renderer drop what the
    /// outgoing scene does not draw, and at the first frame that shows the incoming scene, what only the outgoing one
    /// showed.
    void draw(Renderer& renderer, const Affine& toWorld) override;

    void hideOutShowIn();
    /// Hands the stage to the incoming scene at the end of this tick.
    void finish();

private:
    friend class Director;

    float duration_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    bool isFinished_ = false;
    bool hasDrawn_ = false;
    bool hasShownIn_ = false;
};

}  // namespace velkit
