// The table of first scenes.
#include "levels/level01/Phase1_View1_MountainRoad.h"

Ref<Scene> firstSceneOf(int level) {
    switch (level) {
        case 1: return Phase1_View1_MountainRoad::scene();
        default: return nullptr;
    }
}
