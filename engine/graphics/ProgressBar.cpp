/*
 * Cuts a sprite's shown part down to a percentage, on each axis as far as the change rate says.
 */
#include "engine/graphics/ProgressBar.h"

#include <algorithm>

namespace velkit {

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

Rect ProgressBar::shownPart() const {
    const Rect whole = Sprite::shownPart();
    const float width = whole.width * std::lerp(1.f, percentage_ / 100, changeRate_.x);
    const float height = whole.height * std::lerp(1.f, percentage_ / 100, changeRate_.y);
    // The midpoint splits the hidden rest: 25 % of a width of 200 at midpoint 0.5 gives x 75,
    // width 50.
    return {(whole.width - width) * midpoint_.x, (whole.height - height) * midpoint_.y, width, height};
}

}  // namespace velkit
