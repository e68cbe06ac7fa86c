// The last drive of level 10: the new mixer goes to the building site.
#pragma once

#include "kit/DriveJoystick.h"

class Phase10_View2_CementTruck : public DriveJoystick {
public:
    /// `onDone` is called when the road ends.
    explicit Phase10_View2_CementTruck(std::function<void()> onDone);

    static Ref<Phase10_View2_CementTruck> create(std::function<void()> onDone) {
        return std::make_shared<Phase10_View2_CementTruck>(std::move(onDone));
    }

private:
    void arrive();

    std::function<void()> onDone_;
};
