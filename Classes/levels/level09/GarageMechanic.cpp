// How the mechanic of the level 9 garage idles, and how he answers the child's progress.
#include <map>

#include "levels/level09/Phase9_View2_GarageView.h"

namespace {

constexpr const char* LookRight = "idle_stand_looking_right_side_happy";
constexpr const char* Show = "show_right_side";
constexpr const char* Clap = "Clap2";
constexpr const char* Jump = "jump";
constexpr const char* Rest = "idel_EB";

constexpr const char* Pause = nullptr;
constexpr const char* Clapping = "11. happy with claping.mp3";
constexpr const char* Cheering = "20. jumping & talking 6 after claping.mp3";

// These are the reactions that Task_Animation treats specially; the other keys need nothing beyond
// their table entry.
constexpr int Greeting = 1, Thinking = 5, Farewell = 11;

// Task_Animation looks numbers up with at(), which throws for a key that is not here, so a new
// reaction number needs an entry before anything calls it.
const std::map<int, Reaction> Reactions = {
    {Greeting, {{"hi", "talking", LookRight, Show, Rest}, {{"1. hi.mp3", 2.16f}, {"2. talking 1.mp3", 3}}, 6}},
    {3, {{LookRight, Rest}, {}, 3}},
    {Thinking, {{}, {{"7. eye up thinking.mp3", 2}}, 4}},
    {8, {{"idle_stand_looking_up_side_happy_New", Rest}, {}, 3.5f}},
    {9, {{Clap, Rest}, {{Clapping, 1}}, 4}},
    {10, {{Clap, Rest, Show}, {{Clapping, 1}}, 5}},
    {Farewell,
     {{LookRight, Clap, Clap, Clap, Jump, Jump, Jump, Rest}, {{Pause, 1}, {Clapping, 1}, {Cheering, 5}}, 0, Loop}},
    {12, {{LookRight, Clap, Clap, Jump, Jump, Jump, Rest}, {{Pause, 1}, {Clapping, 1.3f}, {Cheering, 5}}, 10, Loop}},
};

/// He sulks as in every garage, but is calmer here: he finishes what he is doing, and skips two looks in seven.
IdleTable idleTable() {
    // The changes are made on a local table, and whatever is not set below keeps the common garage
    // values.
    IdleTable table = MechanicIdle::garageTable();
    table.happy.looks = {{"idel_happy", 1},
                         {"idel_happy_EB", 1},
                         {"idle_stand_looking_down_side_happy", 2.5f},
                         {"idle_stand_looking_left_side_happy", 2.1f},
                         {LookRight, 2.1f},
                         {},
                         {}};
    table.happy.clearsTracksBeforeLook = false;
    table.sad.clearsTracksBeforeLook = false;
    table.sad.clearsTracksBeforeRest = false;
    return table;
}

}  // namespace

// FrontMechanic must exist by now, as the cycle is created around him.
void Phase9_View2_GarageView::startIdleCycle() {
    IdleCycle = addChild(MechanicIdle::create(FrontMechanic, idleTable()));
    IdleCycle->countIdleSeconds();
    IdleCycle->Random_Animation_Scheudle();
}

// The table entry is played first and the extras follow. Reaction 5 has no animations of its own,
// so "Think" is queued behind whatever is playing. The close-up opens just at step 2, which is
// where the tap that raises the tank leads.
void Phase9_View2_GarageView::Task_Animation(int reaction) {
    IdleCycle->react(Reactions.at(reaction));
    switch (reaction) {
        case Greeting: return IdleCycle->resetIdleSeconds();
        case Farewell: return IdleCycle->stop();
        case Thinking:
            FrontMechanic->addAnimation(MainTrack, "Think", Once);  // once he has finished his look
            if (Step == 2) openCloseUp();
    }
}

// The number is captured by value and looked up when the action runs, so a reaction can sit in the
// middle of a sequence.
ActionPtr Phase9_View2_GarageView::reaction(int number) {
    return call([this, number] { Task_Animation(number); });
}

// The base call passes the touch on to the steps; without it the child could still cheer him up
// but not work on the car.
void Phase9_View2_GarageView::onTouchesBegan(const Touches& touches) {
    IdleCycle->cheerUp();
    StepSceneController::onTouchesBegan(touches);
}

void Phase9_View2_GarageView::onTouchesEnded(const Touches& touches) {
    IdleCycle->countIdleSeconds();
    StepSceneController::onTouchesEnded(touches);
}
