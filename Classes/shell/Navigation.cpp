#include "shell/Navigation.h"

#include "engine/scene/Director.h"
#include "shell/Level_Screen.h"
#include "shell/RoundFadeTransition.h"

bool changeScene(const SceneMaker& makeScene, float seconds) {
    Director& director = Director::shared();
    if (director.isChangingScene()) return false;
    Ref<Scene> scene = makeScene();
    if (!scene) return false;
    director.replaceScene(RoundFadeTransition::create(seconds, std::move(scene)));
    return true;
}

bool leaveLevel(const SceneMaker& makeScene) {
    return changeScene([&] {
        // Its story stops where it stands, so that nothing of it is heard over the next scene; the fade still shows it.
        Director::shared().runningScene()->freeze();
        Audio::shared().stopAllEffects();
        return makeScene();
    });
}

void backToLevelSelection() {
    if (!isReplaceScene && !isSharing) leaveLevel(Level_Screen::scene);
}
