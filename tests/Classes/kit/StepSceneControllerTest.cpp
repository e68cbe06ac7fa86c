/*
 * Builds small controllers out of step tables and plays touches on them. Bench covers the whole
 * course of a step: a press picks the part up, a move carries it, and a drop goes on while an
 * early release goes back. The table of drop tests measures how near each one needs the part to
 * be. Filter covers speech, where a line that comes due during another has to wait.
 */
#include "kit/StepSceneController.h"
#include "support/GameTest.h"

namespace {

/// Pick a part up at (200, 200) and bring it to the ring at (700, 500), on a bench that stands 100 to the right.
struct Bench : StepSceneController {
    Bench() : StepSceneController(1) {
        // Puts bench and screen coordinates 100 apart: the part at 200 lies under a finger at 300,
        // and a press at (200, 200) misses it.
        setX(100);
        addHintLayer(1);
        addStep({.step = 0,
                 .handler = Began,
                 .hitTest = touches(part),
                 .onHit = [this] { HintLayer->RoundHint(at(700, 500)); },
                 .nextStep = 1});
        // The press that leads from step 0 to step 1 must not be offered to the new step as well.
        addStep({.step = 1, .handler = Began, .onHit = [] { ADD_FAILURE() << "one press acted twice"; }});
        addStep({.step = 1,
                 .handler = Moved,
                 .carries = {{part, by(0, 50)}},
                 .hitTest = DropTest::PartContainsRing(part, ring()),
                 .onHit = [this] { fit(); },
                 .nextStep = 2,
                 .onRelease = [this] { part->setPosition(at(200, 200)); },
                 .backStep = 0});
        addStep({.step = 2, .onTouchOn = [] {}, .nextStep = 3});
        // Likewise, the one touchOn that completes step 2 must not set off step 3.
        addStep({.step = 3, .onTouchOn = [] { ADD_FAILURE() << "one call-back acted twice"; }});
    }

    void fit() {
        // Touch stays off for 1 s; turning it on again is what runs onTouchOn of step 2.
        setTouchOff();
        run(after(1, touchOn()));
    }

    using StepSceneController::Step;
    Ref<Sprite> part = addSprite(this, "hidden.png", at(200, 200));
};

TEST_F(GameTest, AnEarlyReleaseStepsBackAndADropStepsOnUnderTheFinger) {
    const Ref<Bench> bench = openEmptyScene()->addChild(std::make_shared<Bench>());
    game->down({200, 200});
    EXPECT_EQ(bench->Step, 0);
    game->up();

    // Carried 50 above the finger, the part gets to (400, 350) on the bench, short of the ring, so
    // the release puts it back.
    game->drag({300, 200}, {500, 300});
    EXPECT_EQ(bench->Step, 0);
    EXPECT_EQ(bench->part->position(), (Point{200, 200}));

    game->down({300, 200});
    // On the bench the finger is at (700, 450) and the part 50 above it, right on the ring; the
    // step goes on before the finger lifts.
    game->move({800, 450});
    EXPECT_EQ(bench->Step, 2);
    // The part is no longer carried in step 2, and lifting the finger does not send it home.
    game->move({300, 300});
    game->up();
    EXPECT_EQ(bench->part->position(), (Point{700, 500}));
    game->wait(1);
    EXPECT_EQ(bench->Step, 3);
    EXPECT_TRUE(bench->isTouchEnabled());
}

TEST_F(GameTest, EachDropTestHasItsOwnReach) {
    const Ref<Scene> scene = openEmptyScene();
    const Ref<Sprite> target = addSprite(scene, "hidden.png", {500, 500}), part = addDropProbe(scene);
    const Rect strip{480, 0, 40, 768};
    // The reach is the largest distance between centres that still hits. Half widths add up to it:
    // 50 + 50 for part and target, 20 + 50 for part and strip, 100 + 50 for the marker with its
    // own rectangle.
    const struct {
        HitTest test;
        float reach;
    } cases[] = {{DropTest::FingerInRing(target), 50},
                 {DropTest::RingOverlapsPart(target, part), 100},
                 {DropTest::PartContainsRing(part, target), 50},
                 {DropTest::ProbeOverlapsRing(part, target), 100},
                 {DropTest::ProbeNearRing(part, target), 150},
                 {DropTest::PointInFixedRect(strip), 20},
                 {DropTest::PointInFixedRect(strip, part), 20},
                 {DropTest::ProbeOverlapsFixedRect(part, strip), 70},
                 {DropTest::ProbeOverlapsTarget(part, target), 100},
                 {DropTest::PartOverlapsMarker(part, target), 100},
                 {DropTest::PartOverlapsMarker(part, target, {-100, 20, 200, 100}), 150}};
    for (const auto& [test, reach] : cases) {
        // One unit inside the reach must hit and one unit outside must miss.
        for (const float margin : {-1, 1}) {
            part->setPosition({500 + reach + margin, 500});
            EXPECT_EQ(test({.onScreen = part->position(), .point = part->position()}), margin < 0) << reach;
        }
    }
}

/// The old air filter: a remark in two lines, and a tap on the filter that asks for the new one 2.2 s later.
struct Filter : StepSceneController {
    Filter() : StepSceneController(1) {
        addStep({.step = 0,
                 .handler = Began,
                 .onHit = [this] { run(after(2.2f, say("LET'S PUT A NEW AIR FILTER .mp3", 2.2f))); },
                 .nextStep = 1});
    }

    void remark() {
        run(sequence(say("A AW THE AIR FILTER IS TOTALY CHOCKED .mp3", 3.5f), say("IT NEEDS TO BE CHANGED.mp3", 1.7f)));
    }
};

TEST_F(GameTest, ALineThatWaitsForItsTurnIsHeardWholeAndTheRestOfAPassedStepGivesWay) {
    const Ref<Filter> filter = openEmptyScene()->addChild(std::make_shared<Filter>());
    filter->remark();
    game->tap({500, 500});
    game->wait(6);

    const auto startOf = [&](const std::string& line) {
        const auto found = std::ranges::find(game->trace(), "sound " + line,
                                             [](const auto& each) { return each.event + ' ' + each.detail; });
        // A line that was never spoken gives NAN, which is near no number, so the comparison below
        // fails.
        return found == game->trace().end() ? NAN : found->seconds;
    };
    // The remark speaks for 2.66 s; the new filter, asked for at 2.3 s, waits for it and keeps its 2.2 s from then.
    EXPECT_NEAR(startOf("LET'S PUT A NEW AIR FILTER .mp3") - startOf("A AW THE AIR FILTER IS TOTALY CHOCKED .mp3"),
                2.67, 0.02);
    // It was due at 3.5 s, while the new line was still speaking, and is dropped because its step
    // has passed.
    EXPECT_EQ(traced("IT NEEDS TO BE CHANGED"), 0);
    EXPECT_EQ(traced(" stop "), 0);
}

}  // namespace
