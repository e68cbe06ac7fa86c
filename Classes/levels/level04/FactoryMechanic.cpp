// The factory's prompts, and the mechanic who watches from the gallery.
#include <map>

#include "levels/level04/Phase4_View2_Make_Car.h"

namespace {

// The keys are line ids, not steps, and they have gaps. An id without an entry, such as 0, 6 or
// 13, plays nothing, because playSFX looks it up with find.
const std::map<int, const char*> VoiceLines = {
    {1, "AWW THAT'S THE CHASIS .mp3"},       {2, "FIX THE TYRE .mp3"},
    {3, "TIME TO FIX THE SECOND TYRE .mp3"}, {4, "HERE COMES THE SITS AND STEERING WHEEL.mp3"},
    {5, "ADD SOME ACCESORIES.mp3"},          {7, "FIX THE BODY PART .mp3"},
    {8, "TIME TO PUT THE BODY OF THE CAR "}, {9, "AW HERE COMES THE DOOR .mp3"},
    {10, "HM HM A SECOND DOOR .mp3"},        {11, "LET'S FIX THE WINDOW GLASS .mp3"},
    {12, "TIME TO PUT THE ENGINE .mp3"},     {14, "AWW HERE IS THE BONATE .mp3"},
    {15, "TIME TO PUT THE SIDE GLASS .mp3"}, {16, "FIX THE BUMPER IN THE FRONT .mp3"},
    {17, "FIX THE BUMPER IN THE TAIL.mp3"},  {18, "PLACE THE HEAD LIGHT .mp3"},
    {19, "LET'S PAINT THE CAR .mp3"},        {20, "TIME TO PUT THE TAIL LIGHT .mp3"},
};
// PraiseLine has no entry in VoiceLines; playSFX picks one of two recordings for it.
constexpr int Silence = 0, SecondDoorLine = 10, PraiseLine = 22;

struct Prompt {
    int line;
    /// The part that pulses; 0 for none.
    int part;
};

/// One for each step. Steps 5 and 6 are the laser's.
constexpr Prompt Prompts[] = {{1, 1},   {2, 2},   {3, 18},  {4, 3},   {5, 4},         {Silence, 0},  {Silence, 0},
                              {9, 7},   {10, 8},  {11, 9},  {12, 10}, {14, 11},       {Silence, 12}, {15, 13},
                              {16, 14}, {17, 15}, {18, 16}, {20, 17}, {PraiseLine, 0}};

}  // namespace

// The chassis waits off the screen for 4 seconds and slides in for 0.5, so ViewStart comes as it
// arrives at 4.5.
void Phase4_View2_Make_Car::GameStart() {
    PlayAnim(Greets);
    Part[Chassis]->setPosition(at(-250, 210));
    Part[Chassis]->run(after(4, moveTo(0.5f, PartHome[Chassis])));
    scheduleOnce(&Self::ViewStart, 4.5f);
}

void Phase4_View2_Make_Car::ViewStart() {
    viewEnabled();
    const auto [line, part] = Prompts[Step];
    playSFX(line);
    if (part == Chassis) PlayAnim(LooksAtPart);
    if (part != NoPart) HintAnimation::setScalingEffect(Part[part]);
    if (Step == Body) HintAnimation::setScalingEffect(LaserGun);
}

void Phase4_View2_Make_Car::playSFX(int id) {
    if (id == SecondDoorLine) playLoop("Factory ambiance.mp3");
    if (id == PraiseLine) playSound(randomBelow(2) ? "WELL DONE .mp3" : "GOOD JOB .mp3");
    if (const auto line = VoiceLines.find(id); line != VoiceLines.end()) playSound(line->second);
}

void Phase4_View2_Make_Car::PlayAnim(MechanicCue cue) {
    // The voice's id is kept so that the next cue or idle animation can cut it off.
    const auto react = [this](const char* animation, const char* voice = nullptr) {
        perform(*FrontMechanic, {animation});
        if (voice) VoiceId = playSound(voice);
    };
    const char* const aha = "17. eye rottet right when see character.mp3";

    // The idle timer is stopped first and started again at the end, so each cue has 1.3 seconds
    // before the next idle animation is queued and its voice is stopped.
    unschedule(&Self::IdelAnimation);
    stopSound(VoiceId);
    FrontMechanic->clearTracks();
    switch (cue) {
        case Greets:
            perform(*FrontMechanic, {"hy new", "talking"});
            run(after(0.01f, say("1. hi.mp3", 2), say("2. talking 1.mp3", 3)));
            break;
        case LooksAtPart: react("idle_stand_looking_down_side_happy"); break;
        case Praises:
            if (randomBelow(3) == 1) {
                react("jump_iblink", "20. jumping & talking 6 after claping.mp3");
            } else {
                react("Clap2", "11. happy with claping.mp3");
            }
            break;
        case StopsWalking:
            react("idel");
            showMechanicWalking(false);
            break;
        case WatchesCrane: react("idle_stand_looking_right_side_happy", aha); break;
        case WatchesLaser: react("idle_stand_looking_left_side_happy", aha); break;
    }
    schedule(&Self::IdelAnimation, 1.3f);
}

// Of the five choices, 2 is split by a second draw. With even draws that makes "Think" 1 in 10,
// "idel" 3 in 10 and "idel_EB" 6 in 10. A hidden mechanic skips the thinking turn, and his voice
// is left to play.
void Phase4_View2_Make_Car::IdelAnimation() {
    const int choice = randomBelow(5);
    const bool thinks = choice == 2 && randomBelow(2) == 1;
    if (thinks && !FrontMechanic->isVisible()) return;
    stopSound(VoiceId);
    FrontMechanic->addAnimation(MainTrack, thinks ? "Think" : choice == 0 || choice == 2 ? "idel" : "idel_EB", Once);
}

// The two figures stand for one mechanic, so exactly one of them is visible after this call.
void Phase4_View2_Make_Car::showMechanicWalking(bool isWalking) {
    FrontMechanic->setVisible(!isWalking);
    WalkingMechanic->setVisible(isWalking);
}
