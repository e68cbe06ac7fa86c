#include "kit/LevelLayer.h"

#include <algorithm>

#include "bridge/demoClass.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

/// Long enough to decode the largest picture, and short enough that nothing held ahead weighs on memory for long.
constexpr float SecondsAhead = 1.5f;
/// How long after the moment given they are still held ready, for a story that shows them a little late.
constexpr float SecondsShownHeld = 1;

}  // namespace

LevelLayer::LevelLayer(int level, Opening opening) {
    setTouchEnabled(true);
    // A level that is fading out may still add a driving layer; the level in play is the next one by then.
    if (Director::shared().isChangingScene()) return;
    if (opening == WithAdvertisement) demoClass::ShowFullScreenAd();
    emptyTextureCache();
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    Running_View = level;
}

void LevelLayer::showsIn(float seconds, std::vector<std::string> pictures, std::vector<std::string> rigs) {
    holdShownSoon(seconds, [pictures = std::move(pictures), rigs = std::move(rigs)] {
        std::vector<Ref<Texture>> soon;
        for (const std::string& picture : pictures) soon.push_back(TextureCache::shared().get(picture));
        for (const std::string& rig : rigs) {
            if (const Ref<Texture> page = SkeletonAnimation::create(rig)->page()) soon.push_back(page);
        }
        return soon;
    });
}

void LevelLayer::showsViewsIn(float seconds, std::vector<Ref<Node>> views) {
    holdShownSoon(seconds, [views = std::move(views)] {
        std::vector<Ref<Texture>> soon;
        for (const Ref<Node>& view : views) {
            forEachPictureShownBy(*view, [&](const Ref<Texture>& texture) { soon.push_back(texture); });
        }
        return soon;
    });
}

void LevelLayer::holdShownSoon(float seconds, std::function<std::vector<Ref<Texture>>()> soon) {
    const float early = std::min(seconds, SecondsAhead);
    run(after(seconds - early, call([this, seconds, early, soon = std::move(soon)] {
                  ShownSoon = soon();
                  const int hold = ++ShownSoonHold;
                  keepShownSoonReady();
                  schedule(&LevelLayer::keepShownSoonReady);
                  // Once shown, they go by the renderer's rules again; a view shown on a tap waits for it.
                  if (seconds == 0) return;
                  scheduleOnce(
                      [this, hold] {
                          if (hold == ShownSoonHold) unschedule(&LevelLayer::keepShownSoonReady);
                      },
                      early + SecondsShownHeld);
              })));
}

void LevelLayer::keepShownSoonReady() {
    for (const Ref<Texture>& texture : ShownSoon) Renderer::current().prepare(texture, true);
}
