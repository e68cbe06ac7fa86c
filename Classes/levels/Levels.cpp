// The table of first scenes.
#include "levels/level01/Phase1_View1_MountainRoad.h"
#include "levels/level02/Phase2_View1_CarMove.h"

Ref<Scene> firstSceneOf(int level) {
    switch (level) {
        case 1: return Phase1_View1_MountainRoad::scene();
        case 2: isCarDamage = true; return Phase2_View1_CarMove::scene();
        default: return nullptr;
    }
}
