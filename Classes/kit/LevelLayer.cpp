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
