// How the mechanic and the farm's birds of level 11 pass the time, and how he praises the child.
#include "levels/level11/Phase11_Dustbin_View.h"

void Phase11_Dustbin_View::buildIdleCycle() {
    using Moves = std::vector<std::pair<Ref<SkeletonAnimation>, const char*>>;
    // Each list is copied into the function returned, so the birds must exist when it is built.
    // The moves are queued, not forced.
    const auto birds = [](const Moves& moves) {
        return [moves] {
            for (const auto& [bird, move] : moves) bird->addAnimation(MainTrack, move, Once);
        };
    };
    const auto chatter = [this, answer = birds({{FrontHen, "left"}, {SideHen, "eating"}})] {
        answer();
        run(say("2. talking 1.mp3", 2));
    };
    // Used as alongsideRest below; setAnimation drops whatever moves the looks have queued.
    const auto settleBirds = [this] {
        Rooster->setAnimation(MainTrack, RoosterRig.idle, Loop);
        FrontHen->setAnimation(MainTrack, FrontHenRig.idle, Loop);
        for (const auto& hen : {SideHen, SideHenFlipped}) hen->setAnimation(MainTrack, SideHenRig.idle, Loop);
    };

    // Starts from the garage's table and replaces the happy looks, what goes alongside their rest,
    // and three flags; everything else stays as garageTable gives it.
    IdleTable table = MechanicIdle::garageTable();
    table.happy.looks = {{"idel_happy", 1, birds({{FrontHen, "down"}, {SideHen, "eating"}, {Rooster, "Fly_EB"}})},
                         {"idel_happy_EB", 1, birds({{FrontHen, "down"}, {SideHenFlipped, "eating"}})},
                         {"idle_stand_looking_down_side_happy", 2.5f,
                          birds({{FrontHen, "right"}, {SideHen, "eating"}, {Rooster, "Fly"}})},
                         {"idle_stand_looking_left_side_happy", 2.1f, birds({{SideHen, "eating"}})},
                         {"idle_stand_looking_right_side_happy", 2.1f, birds({{Rooster, "Fly"}})},
                         {"idle_stand_looking_up_side_happy", 2.5f, birds({{FrontHen, "right"}})},
                         {"talking2", 2, chatter}};
    table.happy.alongsideRest = settleBirds;
    table.happy.clearsTracksBeforeLook = table.sad.clearsTracksBeforeLook = table.sad.clearsTracksBeforeRest = false;
    IdleCycle = addChild(MechanicIdle::create(Mechanic, std::move(table)));
}

void Phase11_Dustbin_View::Task_Animation() {
    constexpr Reaction::Line Applause{"11. happy with claping.mp3", 2};
    // Goes through IdleCycle and not straight to Mechanic, since the cycle plays on the same
    // skeleton.
    IdleCycle->react(oneOf<Reaction>({{{"talking2", "idel_EB"}, {{"2. talking 1.mp3", 2}}, 3},
                                      {{"Clap2", "Clap2", "idel_EB"}, {Applause}, 5},
                                      {{"idle_stand_looking_right_side_happy", "Clap2", "idel_EB"},
                                       {{"5. eye rottet right.mp3", 2}, Applause},
                                       8}}));
}

void Phase11_Dustbin_View::placeMechanic(float x, float y, float scale) {
    arrange(*Mechanic, at(x, y), {.scale = scale});
}

void Phase11_Dustbin_View::watchTruck() {
    perform(*Mechanic, {"idle_stand_looking_left_side_happy", "idel_EB"});
    // The cycle is held back for 3 s so that it does not cut the glance short.
    IdleCycle->restartAfter(3);
}

// The cycle hears of the touch first, so a step that makes him react has the last word. Without
// the call to the base class no step would get the touch.
void Phase11_Dustbin_View::onTouchesBegan(const Touches& touches) {
    IdleCycle->cheerUp();
    StepSceneController::onTouchesBegan(touches);
}

// Counting starts when the finger lifts. It comes before the steps run, so one that stops the
// cycle, as binGarbage can, is not undone.
void Phase11_Dustbin_View::onTouchesEnded(const Touches& touches) {
    IdleCycle->countIdleSeconds();
    StepSceneController::onTouchesEnded(touches);
}
