#include "kit/LevelLayer.h"

#include "bridge/demoClass.h"
#include "engine/scene/Director.h"

LevelLayer::LevelLayer(int level, Opening opening) {
    setTouchEnabled(true);
    // A level that is fading out may still add a driving layer; the level in play is the next one by then.
    if (Director::shared().isChangingScene()) return;
    if (opening == WithAdvertisement) demoClass::ShowFullScreenAd();
    emptyTextureCache();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    Running_View = level;
}

bool LevelLayer::isAbandoned() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (const auto* layer = dynamic_cast<const LevelLayer*>(node); layer && layer->isAbandoned_) return true;
    }
    return false;
}

EffectId LevelLayer::playLoop(const std::string& file) { return isAbandoned() ? 0 : Audio::shared().loopEffect(file); }

void LevelLayer::stopAllSounds() {
    if (!isAbandoned()) Audio::shared().stopAllEffects();
}
