// A picture that is uncovered as a percentage grows. It starts at 0 %, filling from the left.
#pragma once

#include "engine/graphics/Sprite.h"

namespace velkit {

class ProgressBar : public Sprite {
public:
    static Ref<ProgressBar> create(const std::string& file) { return std::make_shared<ProgressBar>(file); }
    explicit ProgressBar(const std::string& file) : Sprite(file) {}

    /// Where the bar grows from, in fractions of the picture: (0.5, 0) is the middle of its bottom edge.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// 1 on an axis that follows the percentage, 0 on one that is always whole: (0, 1) fills upwards.
    void setChangeRate(Point rate) { changeRate_ = rate; }

    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }

protected:
    Rect shownPart() const override;

private:
    Point midpoint_{0, 0.5f};
    Point changeRate_{1, 0};
    float percentage_ = 0;
};

}  // namespace velkit
