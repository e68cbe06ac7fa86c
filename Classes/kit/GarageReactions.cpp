// How the mechanic of the shared garage answers the child's progress.
#include "kit/Garage_View_Common.h"

namespace {

constexpr const char* LookLeft = "idle_stand_looking_left_side_happy";
constexpr const char* LookRight = "idle_stand_looking_right_side_happy";
constexpr const char* Wait = "front_look_idle_wait_iblink";
constexpr const char* Rest = "idel_EB";

constexpr const char* Pause = nullptr;
constexpr const char* Talking = "2. talking 1.mp3";
constexpr const char* Noticing = "5. eye rottet right.mp3";
constexpr const char* Thinking = "7. eye up thinking.mp3";
constexpr const char* Clapping = "11. happy with claping.mp3";
constexpr const char* Cheering = "20. jumping & talking 6 after claping.mp3";

const Reaction Reactions[] = {
    /*  1 */ {{"hi", "show_right_side", "talking", Rest}, {{"1. hi.mp3", 1}, {Pause, 3}, {Talking, 3}}, 6},
    /*  2 */ {{LookLeft, Rest}, {}, 3},
    /*  3 */ {{LookRight, Rest}, {}, 3},
    /*  4 */ {{"talking2", Rest}, {{Talking, 2}}, 3},
    /*  5 */ {{"Think"}, {{Thinking, 2}}, 4},
    /*  6 */ {{LookRight, LookLeft, Rest}, {}, 3},
    /*  7 */ {{"jump", "jump", Rest, "jump", "jump"}, {{Cheering, 5}}, 10},
    /*  8 */ {{"idle_stand_looking_up_side_happy_New", Rest}, {}, 3.5f},
    /*  9 */ {{"Clap2", "Clap2", Rest}, {{Clapping, 2}}, 5},
    /* 10 */ {{"show_left_side", Rest, LookLeft}, {}, 6},
    /* 11 */ {{LookRight, "show_right_side", "Clap2", Rest}, {{Noticing, 2}, {Clapping, 2}}, 8},
    /* 12 */ {{LookLeft, LookRight, Rest}, {}, 3},
    /* 13 */ {{Wait, "Think", Rest}, {{Pause, 1.3f}, {Thinking, 2}}, 6},
    /* 14 */ {{Wait, Rest}, {}, 3},
    /* 15 */ {{"jump", "jump", "Clap2", "show_left_side", Rest}, {{Cheering, 5}}, 6.6f},
    /* 16 */ {{"Think", LookLeft, Rest}, {{Thinking, 3}}, 6},
    /* 17 */ {{LookRight, "talking2", "jump", "jump", Rest}, {{Pause, 2}, {Talking, 2}, {"yay.mp3", 2}}, 10},
    /* 18 */ {{LookLeft, "jump", LookRight, Rest}, {{Noticing, 1}, {"15. happy jumping & talking 3.mp3", 2}}, 6},
};

}  // namespace

void Garage_View_Common::Task_Animation(int reaction) {
    RepairManSkeleton->clearTracks();
    IdleCycle->stop();
    if (reaction == 1) IdleCycle->resetIdleSeconds();
    if (reaction >= 1 && reaction <= std::ssize(Reactions)) IdleCycle->react(Reactions[reaction - 1]);
}

void Garage_View_Common::jump_Animation() {
    RepairManSkeleton->clearTracks();
    IdleCycle->react({.animations = {randomBelow(2) ? "jump_2" : "jump_2_iblink", Rest}, .restartAfter = 2.5f});
}
