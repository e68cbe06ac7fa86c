// Runs the show: keeps the stack of scenes, lets time pass in fixed ticks and draws the running scene.
// The design space is stretched over the whole frame.
#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace velkit {

class Director {
public:
    static constexpr double TickSeconds = 1.0 / 60;
    /// The setting that gives every new scene its vertical scale.
    static constexpr const char* ScaleRatioKey = "Scale_Ratio";

    static Director& shared();

    // The screen.

    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    /// Also chooses the set of pictures that the frame loads from now on: see Assets::pictureScaleFor.
    void setDesignSize(Size size);
    /// The design size, or the frame's until one is set.
    Size windowSize() const { return designSize_.value_or(frameSize_); }
    /// From pixels (origin top left) to design units (origin bottom left), and back.
    Point toDesign(Point pixel) const;
    Point toPixel(Point design) const;

    // Scenes. A change takes effect at the end of the tick.

    const Ref<Scene>& runningScene() const { return running_; }
    /// From the moment a change is asked for until its transition, if any, has ended.
    bool isChangingScene() const;

    void runWithScene(Ref<Scene> scene);
    /// Does nothing while the scene is changing: the first change wins.
    void replaceScene(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    void popScene();
    /// Drops every scene and all pending input, and forgets the design size and the choice of pictures.
    void end();

    /// Told of each scene but transitions, as it comes on stage.
    void setSceneListener(std::function<void(Scene&)> listener) { sceneListener_ = std::move(listener); }

    // The frame loop, driven by the host.

    Input& input() { return input_; }

    bool isAnimating() const { return isAnimating_; }
    void startAnimation() { isAnimating_ = true; }
    void stopAnimation() { isAnimating_ = false; }

    /// Runs the ticks that fit into the real time passed; after a stall, only a few. A time that is not a number, or
    /// is negative, counts as one tick.
    void advance(double seconds);
    /// One step of the game's logic. Does nothing while the animation is stopped.
    void tick();
    void draw();

private:
    friend class Scene;
    friend class TransitionScene;

    void replaceTop(Ref<Scene> scene);
    void prepareChange();
    void switchScenes();
    void announce(Scene& scene);

    Size frameSize_;
    std::optional<Size> designSize_;
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    Input input_;
    std::function<void(Scene&)> sceneListener_;
    double unspentSeconds_ = 0;
    bool isAnimating_ = false;
};

}  // namespace velkit
