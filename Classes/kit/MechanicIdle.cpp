/*
 * Moves the mechanic by a chain of timers: a repeating one starts a look, and each look schedules
 * the rest that follows it. The mood is read anew at each step, so a change shows only at the next
 * look or rest. A separate count of seconds turns him sad, and a reaction suspends the chain and
 * arms it again later.
 */
#include "kit/MechanicIdle.h"

#include "kit/ScriptedActions.h"
#include "kit/SkeletonSprite.h"

// The number is the time until the rest replaces the look. All are below the 3.5 s between looks,
// so a rest begins before the next look is due.
IdleTable MechanicIdle::garageTable() {
    return {.happy = {.looks = {{"idel_happy", 1},
                                {"idle_stand_looking_down_side_happy", 2.5f},
                                {"idle_stand_looking_left_side_happy", 2.1f},
                                {"idle_stand_looking_right_side_happy", 2.1f},
                                {"idle_stand_looking_up_side_happy", 2.5f}},
                      .rests = {"idel_EB", "idel"}},
            .sad = {.looks = {{"idle_stand_looking_down_side_sad", 2.5f},
                              {"idle_stand_looking_left_side_sad", 2},
                              {"idle_stand_looking_right_side_sad", 2},
                              {"idle_stand_looking_up_side_sad", 2.5f}},
                    .rests = {"idel_sad_EB", "idel_sad"}}};
}

void MechanicIdle::Random_Animation_Scheudle() { schedule(&MechanicIdle::random_Animation, 3.5f); }

// Covers the repeating look, a rest still due and a delayed restart. The count of idle seconds
// goes on.
void MechanicIdle::stop() {
    unschedule(&MechanicIdle::random_Animation);
    unschedule(&MechanicIdle::idle_Animation);
    unschedule(&MechanicIdle::Random_Animation_Scheudle);
}

void MechanicIdle::random_Animation() {
    if (mood().clearsTracksBeforeLook) mechanic_->clearTracks();
    const IdleLook look = oneOf(mood().looks);
    // Returns before a rest is scheduled, so nothing new plays until the next look.
    if (!look.animation) return;
    mechanic_->addAnimation(MainTrack, look.animation, Once);
    if (look.alongside) look.alongside();
    scheduleOnce(&MechanicIdle::idle_Animation, look.seconds);
}

void MechanicIdle::idle_Animation() {
    if (mood().clearsTracksBeforeRest) mechanic_->clearTracks();
    mechanic_->setAnimation(MainTrack, oneOf(mood().rests), Once);
    if (mood().alongsideRest) mood().alongsideRest();
}

void MechanicIdle::react(const Reaction& reaction) {
    stop();
    perform(*mechanic_, reaction.animations, reaction.last);
    ActionList lines;
    for (const auto [file, seconds] : reaction.voice) lines.push_back(file ? say(file, seconds) : delay(seconds));
    run(sequence(std::move(lines)));
    // Counted from the start of the reaction, not from the end of its lines: with 6, the first
    // look comes after 9.5 s.
    restartAfter(reaction.restartAfter);
}

void MechanicIdle::countIdleSeconds() { schedule(&MechanicIdle::user_Did_Not_Touch_Since_Long_Time, 1); }

void MechanicIdle::cheerUp() {
    isSad_ = false;
    idleSeconds_ = 0;
    // The count stays off until countIdleSeconds() is called again.
    unschedule(&MechanicIdle::user_Did_Not_Touch_Since_Long_Time);
}

void MechanicIdle::user_Did_Not_Touch_Since_Long_Time() {
    // With 35, the first 34 ticks return here and the 35th makes him sad.
    if (++idleSeconds_ < table_.secondsUntilSad) return;
    isSad_ = true;
    idleSeconds_ = 0;
    unschedule(&MechanicIdle::user_Did_Not_Touch_Since_Long_Time);
}
