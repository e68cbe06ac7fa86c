// The change of scene: an iris closes on the old scene and opens on the new one.
#pragma once

#include "kit/Engine.h"

class RoundFadeTransition : public TransitionScene {
public:
    using TransitionScene::TransitionScene;

    static Ref<RoundFadeTransition> create(float seconds, Ref<Scene> incoming) {
        return std::make_shared<RoundFadeTransition>(seconds, std::move(incoming));
    }

    /// Every change of scene shows the iris on the frame that starts it: so it is kept ready from launch on, rather
    /// than decoded anew at each change, for as long as the assets come from the same folder.
    static void keepPicture();

private:
    void onEnter() override;
    void onExit() override;
};
