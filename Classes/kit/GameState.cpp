#include "kit/GameState.h"

#include <algorithm>

using velkit::Size;

void setScreenClass(Size frame) {
    const bool isLandscape = frame.width > frame.height;
    const Size sides = isLandscape ? frame : Size{frame.height, frame.width};
    const auto isOneOf = [&](std::initializer_list<Size> sizes) { return std::ranges::count(sizes, sides) > 0; };

    isIphone5 = isOneOf({{568, 320}, {1136, 640}, {1334, 750}, {2208, 1242}});
    isIphone = !isIphone5 && (isLandscape ? isOneOf({{480, 320}, {960, 640}}) : frame.height <= 1000);
    I5_Width = isIphone5 && isLandscape ? 44 : 0;
    I5_Height = isIphone5 && !isLandscape ? 44 : 0;
}

void resetGameState() {
    My_ScreenSize = {};
    isIphone = isIphone5 = isReplaceScene = isSharing = isMainScreen = isComplete = false;
    I5_Width = I5_Height = Running_View = isPhase10Next = isNextLevel = 0;
    sound_flag = music = 1;
    isCarDamage = true;
}
