// Keeps the mechanic alive while nothing else moves him: a look around every few seconds, a sulk when the child has
// not touched the screen for long, and scripted reactions in between. Each scene with a mechanic brings its own tables.
#pragma once

#include "kit/Engine.h"

struct IdleLook {
    const char* animation = nullptr;  ///< none: he stays as he is this time
    float seconds = 0;
    std::function<void()> alongside;  ///< what others in the scene do meanwhile
};

struct Mood {
    std::vector<IdleLook> looks;
    /// After a look, one of these at random.
    std::vector<const char*> rests;
    std::function<void()> alongsideRest;
    // Whether he first drops whatever he is playing.
    bool clearsTracksBeforeLook = true;
    bool clearsTracksBeforeRest = true;
};

struct IdleTable {
    Mood happy;
    Mood sad;
    int secondsUntilSad = 35;
};

struct Reaction {
    struct Line {
        const char* file;  ///< none: a pause
        float seconds;
    };

    std::vector<std::string> animations;
    std::vector<Line> voice;
    /// When the idle cycle is armed again.
    float restartAfter = 0;
    Playback last = Once;
};

class MechanicIdle : public Node {
public:
    MechanicIdle(Ref<SkeletonAnimation> mechanic, IdleTable table)
        : mechanic_(std::move(mechanic)), table_(std::move(table)) {}

    /// Neither the cycle nor the count of seconds is running yet.
    static Ref<MechanicIdle> create(Ref<SkeletonAnimation> mechanic, IdleTable table = garageTable()) {
        return std::make_shared<MechanicIdle>(std::move(mechanic), std::move(table));
    }

    /// The table of the shared garage.
    static IdleTable garageTable();

    /// Arms the cycle; the first look comes 3.5 s later.
    void Random_Animation_Scheudle();
    void restartAfter(float seconds) { scheduleOnce(&MechanicIdle::Random_Animation_Scheudle, seconds); }
    void stop();

    void react(const Reaction& reaction);

    /// Counts the seconds without a touch; for the start of a scene, and for each release.
    void countIdleSeconds();
    void resetIdleSeconds() { idleSeconds_ = 0; }
    /// For each press.
    void cheerUp();

private:
    void random_Animation();
    void idle_Animation();
    void user_Did_Not_Touch_Since_Long_Time();
    const Mood& mood() const { return isSad_ ? table_.sad : table_.happy; }

    Ref<SkeletonAnimation> mechanic_;
    IdleTable table_;
    int idleSeconds_ = 0;
    bool isSad_ = false;
};
