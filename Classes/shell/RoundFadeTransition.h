// The change of scene: an iris closes on the old scene and opens on the new one.
#pragma once

#include "kit/Engine.h"

class RoundFadeTransition : public TransitionScene {
public:
    using TransitionScene::TransitionScene;

    static Ref<RoundFadeTransition> create(float seconds, Ref<Scene> incoming) {
        return std::make_shared<RoundFadeTransition>(seconds, std::move(incoming));
    }

private:
    void onEnter() override;
    void onExit() override;
};
