// Level 3: the child rubs one of eight colours onto the new bonnet.
#include <algorithm>
#include <utility>

#include "kit/NodeEffects.h"
#include "levels/level03/Phase3_View2_GarageView.h"

namespace {

// The tags of the check points.
constexpr int Unpainted = 555, Painted = 777;

}  // namespace

// Steps 6 and 7 take turns: 6 waits for a touch on a brush, 7 follows that brush until the child
// lets go or the colour is done, and both ways lead back to 6. Brushes are numbered from 1 while
// paints_ is indexed from 0, hence the number - 1.
void Phase3_View2_GarageView::addPaintingSteps() {
    // Both halves matter. After colour 5 is done isPaintDone_ is true but 5 is not RightColour, so
    // another brush may be taken; after colour 3 is done the brushes stay in their buckets.
    const auto canPick = [this] { return !(isPaintDone_ && pickedBrush_ == RightColour); };
    for (int number = 1; number <= std::ssize(paints_); ++number) {
        addStep({.step = 6,
                 .handler = Began,
                 .guards = canPick,
                 .hitTest = touches(paints_[number - 1].brush),
                 .onHit = [this, number] { pickUpBrush(number); },
                 .nextStep = 7});
    }
    // rub() counts a check point once, by its tag, so the count reaches the size without jumping
    // past it. The isPaintDone_ half keeps completeColour() from running twice for one colour.
    addStep({.step = 7,
             .handler = Moved,
             .onMove = [this] { rub(); },
             .hitTest = [this](const Finger&) { return paintCount_ == CheckPoints.size() && !isPaintDone_; },
             .onHit = [this] { completeColour(); },
             .nextStep = 6,
             .onRelease = [this] { letBrushGo(); },
             .backStep = 6});
    addStep({.step = 6, .onTouchOn = [this] { showPanel(); }});
}

// Buckets and brushes rise by 500 to their places, and Step 6 opens the steps made by
// addPaintingSteps().
void Phase3_View2_GarageView::Bonat_Render_Create() {
    setTouchEnabled(true);
    Step = 6;
    ColourBonnet->setVisible(true);
    for (const Paint& paint : paints_) {
        for (const Ref<Sprite>& thing : {paint.bucketBack, paint.brush, paint.bucketFront})
            thing->run(moveBy(0.5f, by(0, 500)));
    }
    cueBrushes();
}

void Phase3_View2_GarageView::cueBrushes() { schedule(&Self::Brush_Indication, 2.5f, CueRepeats, 2); }

// The exchange returns the old flag and sets it in one go, so the spoken request comes with the
// first cue and later cues merely pulse a random brush.
void Phase3_View2_GarageView::Brush_Indication() {
    if (!std::exchange(hasAskedToPaint_, true)) playSound("NEED TO PAINT IT .mp3");
    NodeEffects::EntryAction(*paints_[randomBelow(paints_.size())].brush, 0.5f, ActionEffects::PulseUp);
}

void Phase3_View2_GarageView::pickUpBrush(int number) {
    unschedule(&Self::Brush_Indication);
    playSound("Tap button.mp3");
    hidePanel();
    HintLayer->RoundHint(at(716, 464));
    Stamp->setPosition(Parked);
    HintAnimation::StopScalingEffect(paints_[number - 1].brush);
    // In front while it is carried; putBrushBack() sets it back to 8.
    paints_[number - 1].brush->setZOrder(11);
    // Taking the same brush again keeps the canvas, the tags and the count, so a half-rubbed
    // bonnet can be finished after a pause. Before the first pick pickedBrush_ is 0, which differs
    // from every number.
    if (number != pickedBrush_) startColour(number);
}

void Phase3_View2_GarageView::startColour(int number) {
    pickedBrush_ = number;
    paintCount_ = 0;
    isPaintDone_ = false;
    for (const Ref<Sprite>& point : CheckPoints) point->setTag(Unpainted);
    ColourBonnet->setImage(numbered("ph3_garage_bonate0%d.png", number));
    // A hidden sprite would leave nothing in the canvas, so it is shown just for the copy. The
    // full picture then covers the new colour again.
    UnpaintedBonnet->setVisible(true);
    Canvas->paint(*UnpaintedBonnet);
    UnpaintedBonnet->setVisible(false);
}

void Phase3_View2_GarageView::rub() {
    carry({paints_[pickedBrush_ - 1].brush, by(-30, -50)});

    // A stamp at every unit of the stroke, under the bristles.
    const Point bristles = BusPartsLayer->toLocal(finger().onScreen) + by(-40, -90);
    // From the last place of the finger to the present one.
    const Point stroke = finger().point - finger().previous;
    const float length = distance({}, stroke);
    // Without this the division below would be 0 / 0 for a finger that has not moved.
    if (length == 0) return;
    // Shown only while it is drawn into the canvas: on the screen it would erase a hole into the frame.
    Stamp->setVisible(true);
    // Walks from the old end of the stroke to the new one. For a stroke of (3, 4) the length is 5,
    // so back runs 5, 4, 3, 2, 1, 0 and six stamps are drawn. The last lies exactly at the
    // bristles, and the tests below rely on the stamp resting there.
    for (float back = std::floor(length); back >= 0; --back) {
        Stamp->setPosition(bristles - stroke * (back / length));
        Canvas->paint(*Stamp);
    }
    Stamp->setVisible(false);

    // While paintSound_ holds an id no second sound starts. The timer empties it after 0.8
    // seconds, so steady rubbing starts the sound anew instead of piling up copies.
    if (!paintSound_ && Stamp->box().intersects(ColourBonnet->box())) {
        paintSound_ = playSound("paint sound.mp3");
        scheduleOnce(&Self::CHeck_Paint_Sound, 0.8f);
    }

    // Looks at where the stroke ends, and marks at most one point for a move.
    const auto reached = std::ranges::find_if(CheckPoints, [this](const Ref<Sprite>& point) {
        return point->tag() == Unpainted && point->box().intersects(Stamp->box());
    });
    if (reached == CheckPoints.end()) return;
    (*reached)->setTag(Painted);
    HintLayer->HideRoundHint();
    // The count goes up inside the log call, so this line must not be removed as mere logging.
    log("done color = %d", static_cast<int>(++paintCount_));
}

// Called by its timer and by putBrushBack(). Dropping the timer first keeps a leftover one from
// cutting short the next sound; with no sound playing it does nothing more.
void Phase3_View2_GarageView::CHeck_Paint_Sound() {
    unschedule(&Self::CHeck_Paint_Sound);
    if (paintSound_) stopSound(*std::exchange(paintSound_, std::nullopt));
}

// The brush goes to 20 above its home, changes depth there and then sinks in. Touch stays off for
// these 0.4 seconds, so it cannot be grabbed on the way.
void Phase3_View2_GarageView::putBrushBack() {
    const Paint& paint = paints_[pickedBrush_ - 1];
    CHeck_Paint_Sound();
    setTouchOff();
    paint.brush->run(sequence(moveTo(0.3f, paint.home + by(0, 20)), changeZ(8), moveTo(0.1f, paint.home), touchOn()));
}

void Phase3_View2_GarageView::letBrushGo() {
    Stamp->setPosition(Parked);
    HintLayer->HideRoundHint();
    putBrushBack();
    cueBrushes();
}

void Phase3_View2_GarageView::completeColour() {
    log("done color");
    isPaintDone_ = true;
    // Wipes away what is left of the unpainted bonnet, since reaching all the check points does
    // not mean that every spot was rubbed.
    Canvas->clear(Transparent);
    showPanel();
    putBrushBack();
    if (pickedBrush_ == RightColour) return finishPainting();

    // A reminder of the right colour.
    run(after(0.5f, sound("Dr. Zopple memory pop up window.mp3", 1)));
    // A reminder still running from the colour before would fight over the scale with the new one.
    ColourPopup->stopAllActions();
    ColourPopup->run(after(0.5f, resizeTo(0.2f, 1), delay(2), scaleTo(0.2f, 0)));
}

void Phase3_View2_GarageView::finishPainting() {
    playSound("WOW THIS LOOKS PERFECT .mp3");
    burstAt(at(824, 461), 0.1f);
    GarageCommon->jump_Animation();
    GarageCommon->offerSwitch(LiftWay::Down);
    GarageCommon->SwitchPanelLayer->run(after(0.5f, Garage_View_Common::switchPanelComesIn()));
    HintLayer->BlinkHint(GarageCommon->handOnSwitch(LiftWay::Down), 1.5f);

    // Waits a second, by when putBrushBack() has ended its 0.4 seconds of moves on the brush in
    // hand. The brushes go to a place reckoned from home, the buckets by a distance.
    for (const Paint& paint : paints_) {
        for (const Ref<Sprite>& half : {paint.bucketBack, paint.bucketFront})
            half->run(after(1, moveBy(0.5f, by(0, -500))));
        paint.brush->run(after(1, moveTo(0.5f, paint.home + by(0, -500))));
    }
}
