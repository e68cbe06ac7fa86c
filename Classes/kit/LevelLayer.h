// What every scene and driving layer of a level stands on: the common opening, the coach, the rewards and the loops.
#pragma once

#include "kit/Design.h"
#include "kit/GestureLayer.h"
#include "kit/HintAnimation.h"
#include "kit/ParticleSetup.h"
#include "kit/ScriptedActions.h"
#include "kit/SkeletonSprite.h"

class LevelLayer : public GestureLayer {
public:
    enum Opening { Plain, WithAdvertisement };

    /// Leaves touch on and the back key off.
    explicit LevelLayer(int level, Opening opening = Plain);

protected:
    void addHintLayer(int z) { HintLayer = addChild(HintAnimation::create(), z); }
    void addParticleLayer(int z) { ParticleLayer = addChild(ParticleSetup::create(), z); }

    const Ref<Sprite>& ring() const { return HintLayer->RoundHintRing; }

    void burstAt(Point point, float wait = 0) { ParticleLayer->ResetParticle(false, point, wait); }
    void burstAtRing(float wait = 0) { burstAt(ring()->position(), wait); }
    void bigBurst(float wait = 0) { ParticleLayer->ResetParticle(true, {}, wait); }

    EffectId playLoop(const std::string& file) { return Audio::shared().loopEffect(file); }
    void stopAllSounds() { Audio::shared().stopAllEffects(); }

    /// For the layers that have a panel.
    virtual void showPanelButtons() {}

    /// Pictures that the story shows in `seconds`, in a view that it builds or shows again only then. They are made
    /// ready a little before, so that the frame that first shows them does not wait for them to be decoded, and held
    /// until the next call. A rig is given by its name.
    void showsIn(float seconds, std::vector<std::string> pictures, std::vector<std::string> rigs = {});
    /// Views, hidden or shrunk to nothing now, that the story shows in `seconds`: the pictures that they show are made
    /// ready and held in the same way.
    void showsViewsIn(float seconds, std::vector<Ref<Node>> views);

    Ref<HintAnimation> HintLayer;
    Ref<ParticleSetup> ParticleLayer;
    /// The latest touch, in this layer's space. It is set before a touch hook runs.
    Point TouchPoint;

private:
    std::vector<Ref<Texture>> ShownSoon;
    /// Counts the calls, so that a hold that ends finds whether a later call has taken over.
    int ShownSoonHold = 0;

    /// In `seconds`, less the time that it takes to make them ready, holds what `soon` gives and has it made ready.
    void holdShownSoon(float seconds, std::function<std::vector<Ref<Texture>>()> soon);
    /// Asked for in every tick while held, so that none is let go of as long unseen, or as away from the screen.
    void keepShownSoonReady();

    void onTouchesBegan(Point point) final { TouchPoint = point; }
    void onTouchesMoved(Point point) final { TouchPoint = point; }
    void onTouchesEnded(Point point) final { TouchPoint = point; }
};
