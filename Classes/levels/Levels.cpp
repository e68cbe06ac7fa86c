// The table of first scenes.
#include "levels/level01/Phase1_View1_MountainRoad.h"
#include "levels/level02/Phase2_View1_CarMove.h"
#include "levels/level03/Phase3_View_CarMove.h"
#include "levels/level04/Phase4_View1_CarMove.h"
#include "levels/level05/Phase5_View1_CarMove.h"
#include "levels/level06/Phase6_view1_SnowView.h"
#include "levels/level07/Phase7_View1_CarMove.h"
#include "levels/level08/Phase8_View1_CarMove.h"
#include "levels/level09/Phase9_View1_CarMove.h"
#include "levels/level10/Phase10_Machine_Maker.h"
#include "levels/level11/Phase11_Dustbin_View.h"

// Levels count from 1 to 11. Any other number gives null, which the caller must check before using
// the scene.
Ref<Scene> firstSceneOf(int level) {
    switch (level) {
        case 1: return Phase1_View1_MountainRoad::scene();
        // The flag is set before the scene is made, so code that runs during its making already
        // sees it. It is shared state and keeps its value after the return.
        case 2: isCarDamage = true; return Phase2_View1_CarMove::scene();
        // Cleared first for the same reason. The other levels leave both flags as they find them.
        case 3: isComplete = false; return Phase3_View_CarMove::scene();
        case 4: return Phase4_View1_CarMove::scene();
        case 5: return Phase5_View1_CarMove::scene();
        case 6: return Phase6_view1_SnowView::scene();
        case 7: return Phase7_View1_CarMove::scene();
        case 8: return Phase8_View1_CarMove::scene();
        case 9: return Phase9_View1_CarMove::scene();
        case 10: return Phase10_Machine_Maker::scene();
        case 11: return Phase11_Dustbin_View::scene();
        default: return nullptr;
    }
}
