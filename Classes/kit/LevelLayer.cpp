#include "kit/LevelLayer.h"

#include <algorithm>

#include "bridge/demoClass.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

/// Long enough to decode the largest picture, and short enough that nothing held ahead weighs on memory for long.
constexpr float SecondsAhead = 1.5f;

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
    run(after(std::max(0.f, seconds - SecondsAhead),
              call([this, pictures = std::move(pictures), rigs = std::move(rigs)] {
                  ShownSoon.clear();
                  for (const std::string& picture : pictures) ShownSoon.push_back(TextureCache::shared().get(picture));
                  for (const std::string& rig : rigs) {
                      if (const Ref<Texture> page = SkeletonAnimation::create(rig)->page()) ShownSoon.push_back(page);
                  }
                  for (const Ref<Texture>& texture : ShownSoon) Renderer::current().prepare(texture, true);
              })));
}
