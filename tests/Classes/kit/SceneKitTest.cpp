/*
 * Checks the pieces that scenes share: the screen class, hints, scripted actions, particle bursts,
 * sprites tied to bones, the garage with its lift and mechanic, and the pictures a level has made
 * ready in advance. Most tests put one piece into the empty scene of SceneKit, let the game clock
 * run and read the node or the trace. For the pictures, ShownNext installs a renderer that merely
 * notes the names it is given.
 */
#include "engine/graphics/TextureCache.h"
#include "kit/Garage_View_Common.h"
#include "kit/LevelLayer.h"
#include "support/GameTest.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

struct SceneKit : GameTest {
    Ref<Scene> scene = openEmptyScene();
};

TEST(ScreenClass, FollowsFromTheFrame) {
    // The extra 44 goes to the width of a wide frame lying down and to the height of one standing
    // up. A frame of 800 by 480 is no phone, yet the same frame upright is one.
    const struct {
        Size frame;
        bool phone, widePhone;
        int width, height;
    } cases[] = {{{1024, 768}, false, false, 0, 0}, {{800, 480}, false, false, 0, 0},   {{960, 640}, true, false, 0, 0},
                 {{1136, 640}, false, true, 44, 0}, {{2208, 1242}, false, true, 44, 0}, {{480, 800}, true, false, 0, 0},
                 {{320, 568}, false, true, 0, 44},  {{768, 1024}, false, false, 0, 0}};
    for (const auto& each : cases) {
        setScreenClass(each.frame);
        EXPECT_EQ(std::tie(isIphone, isIphone5, I5_Width, I5_Height),
                  std::tie(each.phone, each.widePhone, each.width, each.height))
            << each.frame.width << "x" << each.frame.height;
    }
}

TEST_F(SceneKit, TheRingCanBeHitWhileItIsStillTransparentButNotOnceHidden) {
    const Ref<HintAnimation> hint = scene->addChild(HintAnimation::create());
    hint->RoundHint({300, 300}, 2);
    game->wait(0.5);
    EXPECT_EQ(hint->RoundHintRing->opacity(), 0);
    // The area that takes a touch grows during the wait: after 0.5 s it holds a point 20 from the
    // centre but not one 60 away, after 1 s both.
    EXPECT_TRUE(hint->RoundHintRing->holds({320, 300}));
    EXPECT_FALSE(hint->RoundHintRing->holds({360, 300}));
    game->wait(0.5);
    EXPECT_TRUE(hint->RoundHintRing->holds({360, 300}));
    game->wait(1.1);
    EXPECT_EQ(hint->RoundHintRing->opacity(), 255);
    hint->HideRoundHint();
    EXPECT_FALSE(hint->RoundHintRing->holds({300, 300}));
}

TEST_F(SceneKit, AHandThatWasHiddenDuringItsWaitShowsTheNextHint) {
    const Ref<HintAnimation> hint = scene->addChild(HintAnimation::create());
    hint->BlinkHint({300, 300}, 2);
    hint->HideHint();
    hint->OneWayHintAnimation(0, {300, 300}, {500, 300}, -1, 1);
    // Shorter than the first hint's wait of 2 s, so a hand seen now can only come from the second
    // hint.
    game->wait(0.5);
    EXPECT_TRUE(replay::canBeSeen(*hint->HintHand));
}

TEST_F(SceneKit, ScriptedActionsTakeEffectAtTheirPlaceInAChain) {
    const Ref<Sprite> lamp = addSprite(scene, "ph1_grage_Lamp_On.png", {});
    // The line holds the chain for 0.2 s and is then stopped, the z order changes at once, and the
    // picture follows 1 s later: still the old one at 1.1 s, the new one at 1.2 s.
    lamp->run(sequence(say("TIME TO GO .mp3", 0.2f), changeZ(7), changeImage("ph1_grage_Lamp_Off.png", 1)));
    game->wait(1.1);
    EXPECT_EQ(traced("stop TIME TO GO .mp3"), 1);
    EXPECT_EQ(lamp->zOrder(), 7);
    EXPECT_EQ(lamp->imageName(), "ph1_grage_Lamp_On.png");
    game->wait(0.1);
    EXPECT_EQ(lamp->imageName(), "ph1_grage_Lamp_Off.png");
}

TEST_F(SceneKit, TwoPendingBurstsMakeOneOfTheLaterKindAtTheEarlierMoment) {
    const Ref<ParticleSetup> bursts = scene->addChild(ParticleSetup::create());
    bursts->ResetParticle(false, {300, 200}, 1);
    bursts->ResetParticle(true, {}, 5);
    EXPECT_TRUE(game->until(1.05, "sound particle 2.mp3"));
    // Runs past the 5 s of the second request, so a burst of its own would have shown up by now.
    game->wait(6);
    EXPECT_EQ(bursts->children().size(), 1u);
}

TEST_F(SceneKit, ASkeletonSpriteOwnsItsBoneNameAndSurvivesAnUnknownBone) {
    const Ref<SkeletonAnimation> truck = addSkeleton(scene, "Truck_compleat", {});
    const Ref<SkeletonSprite> hook = SkeletonSprite::create("Pully.png", truck);
    hook->setPosition({1, 2});
    hook->AttachBone("no such bone", 0, 50);
    game->tick();
    EXPECT_EQ(hook->position(), (Point{1, 2}));

    // The name is a temporary that is gone after this statement, while later ticks still look the
    // bone up; the sprite has to keep its own copy.
    hook->AttachBone(std::string("Ro") + "pe", 0, 50);
    truck->setAnimation(MainTrack, "truck_start_EB", Loop);
    game->wait(0.3);
    // The offset given to AttachBone is added to the bone's position, so the hook stays 50 above
    // the bone as the animation moves it.
    EXPECT_EQ(hook->position(), (truck->bone("Rope")->position + Point{0, 50}));
}

// A garage with no more than a load on its lift, that notes every press it is told of.
struct NotingGarage : Layer, LiftGarage {
    Ref<Node> liftLoad() const override { return load; }
    void liftSwitched(LiftWay way) override { presses.push_back(way); }

    // Null until the test sets it, which it does before it creates the garage view.
    Ref<Layer> load;
    std::vector<LiftWay> presses;
};

TEST_F(SceneKit, TheLiftSwitchTakesOnePressAWayAndTellsTheGarage) {
    const auto parent = scene->addChild(std::make_shared<NotingGarage>());
    parent->load = parent->addChild(Layer::create());
    const Ref<Garage_View_Common> garage = parent->addChild(Garage_View_Common::create());
    // Brings the panel in, taps the offered switch twice and then the other one. Just the first of
    // the three taps may count, so two rounds give two button sounds.
    const auto pressTwice = [&](LiftWay way) {
        garage->offerSwitch(way);
        garage->SwitchPanelLayer->run(Garage_View_Common::switchPanelComesIn());
        game->wait(1.5);
        for (int press = 0; press < 2; ++press) {
            tap(*(way == LiftWay::Up ? garage->UpSwitchItem : garage->DownSwitchItem));
            game->wait(0.5);
        }
        tap(*(way == LiftWay::Up ? garage->DownSwitchItem : garage->UpSwitchItem));
        // Gives the lift time to reach its end, 150 when up and 0 when down.
        game->wait(3);
    };

    pressTwice(LiftWay::Up);
    EXPECT_THAT(parent->presses, testing::ElementsAre(LiftWay::Up));
    EXPECT_EQ(parent->load->y(), 150);
    pressTwice(LiftWay::Down);
    EXPECT_THAT(parent->presses, testing::ElementsAre(LiftWay::Up, LiftWay::Down));
    EXPECT_EQ(parent->load->y(), 0);
    EXPECT_EQ(traced("sound Tap button"), 2);
}

TEST_F(SceneKit, TheMechanicSulksWhenLeftAloneAndCheersUpAtATouch) {
    const Ref<Garage_View_Common> garage = scene->addChild(Garage_View_Common::create());
    const auto playingAfter = [&](double seconds) {
        game->wait(seconds);
        return std::string(garage->RepairManSkeleton->currentAnimation(MainTrack));
    };
    // The mood turns between 31.6 s and 38.6 s without a touch.
    EXPECT_THAT(playingAfter(31.6), EndsWith("happy"));
    EXPECT_THAT(playingAfter(7), EndsWith("sad"));
    game->tap({500, 100});
    EXPECT_THAT(playingAfter(3.5), Not(HasSubstr("sad")));
}

TEST_F(SceneKit, EveryReactionOfTheMechanicHasItsAnimationsAndVoices) {
    const Ref<Garage_View_Common> garage = scene->addChild(Garage_View_Common::create());
    for (int reaction = 0; reaction <= 19; ++reaction) {
        garage->Task_Animation(reaction);
        // Long enough for each reaction to finish, so a "stop" in the trace would mean a voice
        // that was cut short.
        game->wait(15);
    }
    EXPECT_THAT(game->details("missing"), testing::IsEmpty());
    EXPECT_THAT(game->details("stop"), testing::IsEmpty());
}

/// Tells which pictures it was asked to make ready as shown next.
struct AskedRenderer : Renderer {
    void prepare(const std::shared_ptr<Texture>& texture, bool isShownNext) override {
        if (isShownNext) asked->push_back(texture->name());
    }
    void keepReady(const std::shared_ptr<Texture>& texture) override { kept->push_back(texture->name()); }
    // Shared, because the renderer itself is handed over to Renderer::use and the tests go on
    // reading its lists.
    std::shared_ptr<std::vector<std::string>> asked = std::make_shared<std::vector<std::string>>(),
                                              kept = std::make_shared<std::vector<std::string>>();
};

struct Story : LevelLayer {
    Story() : LevelLayer(1) {}
    using LevelLayer::showsIn;
    using LevelLayer::showsViewsIn;
};

struct ShownNext : SceneKit {
    ShownNext() {
        auto renderer = std::make_unique<AskedRenderer>();
        // Must come before the move, which leaves the local pointer empty.
        asked = renderer->asked;
        Renderer::use(std::move(renderer));
    }
    // Takes the noting renderer out again, so that it does not stay behind for the next test.
    ~ShownNext() override { Renderer::use(nullptr); }

    /// What was asked for over the time given.
    std::vector<std::string> askedOver(float seconds) {
        // Empties the shared list but returns a copy, so an earlier result stays as it was while
        // the renderer notes more.
        asked->clear();
        game->wait(seconds);
        return *asked;
    }

    // Built before the constructor's body installs the renderer, so nothing from its construction
    // gets into the list.
    const Ref<Story> story = scene->addChild(std::make_shared<Story>());
    std::shared_ptr<std::vector<std::string>> asked;
};

TEST_F(ShownNext, WhatTheStoryShowsIsMadeReadyALittleBeforeAndHeldThroughTheCacheBeingEmptied) {
    story->showsIn(4, {"phase11_background.png"}, {"crean"});
    EXPECT_THAT(askedOver(2), testing::IsEmpty()) << "not yet";
    // This covers the third second of four: the pictures are first asked for between 1 and 2 s
    // before they are shown.
    const std::vector<std::string> soon = askedOver(1);
    EXPECT_THAT(soon, testing::Contains("phase11_background.png"));
    EXPECT_THAT(soon, testing::Contains(EndsWith("crean.atlas.png")));
    EXPECT_THAT(soon, testing::Each(testing::AnyOf("phase11_background.png", EndsWith("crean.atlas.png"))));
    // A weak pointer does not keep the texture alive, so once the cache is emptied it shows
    // whether something else still holds it.
    const std::weak_ptr<Texture> road = TextureCache::shared().get("phase11_background.png");
    emptyTextureCache();
    EXPECT_FALSE(road.expired()) << "a view built in its place draws what was made ready";

    EXPECT_THAT(askedOver(1.5f), testing::Contains("phase11_background.png"))
        << "asked for in every tick until shown, so that nothing lets go of it first";
    // Goes on to 5.1 s, a good second past the moment of showing, when the requests must have
    // ended.
    game->wait(0.6f);
    EXPECT_THAT(askedOver(2), testing::IsEmpty()) << "once shown, it goes by the renderer's rules";
}

TEST_F(ShownNext, TheMechanicsPicturesAreKeptReadyAndNoOtherRigs) {
    // A second renderer takes the place of the fixture's, because the fixture keeps hold of just
    // the asked list, not the kept one.
    auto renderer = std::make_unique<AskedRenderer>();
    const auto kept = renderer->kept;
    Renderer::use(std::move(renderer));
    for (const char* rig : {"front_view", "sad_view", "back_view", "Body", "crean"}) addSkeleton(story, rig, {});
    EXPECT_THAT(*kept, testing::ElementsAre(EndsWith("front_view.atlas.png"), EndsWith("sad_view.atlas.png"),
                                            EndsWith("back_view.atlas.png")));
}

TEST_F(ShownNext, AViewHiddenOrShrunkToNothingHasWhatItWouldShowMadeReadyAndIsLeftAsItWas) {
    const Ref<Layer> hidden = addLayer(story, {}, {.hidden = true}), shrunk = addLayer(story, {}, {.scale = 0});
    addSprite(hidden, "phase11_background.png", at(512, 384));
    // At x = 3512, far beyond the right edge of a screen 1024 wide.
    addSprite(hidden, "Phase2_view1_tree.png", at(512 + 3000, 384));
    addSprite(shrunk, "phase5_view1_front-flower.png", at(512, 384));
    story->showsViewsIn(2, {hidden, shrunk});
    EXPECT_THAT(askedOver(0.3f), testing::IsEmpty()) << "not yet";
    const std::vector<std::string> soon = askedOver(0.3f);
    EXPECT_THAT(soon, testing::Contains("phase11_background.png"));
    EXPECT_THAT(soon, testing::Contains("phase5_view1_front-flower.png"));
    // The list still holds the last 0.3 s, as it is cleared only by the next askedOver.
    EXPECT_THAT(*asked, Not(testing::Contains("Phase2_view1_tree.png"))) << "what lies off the screen";
    // Finding out what the views would show must not leave them visible or at another scale.
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(shrunk->scaleX(), 0);

    // A view shown on a tap is held until the story says what comes next.
    story->showsViewsIn(0, {shrunk});
    EXPECT_THAT(askedOver(10), testing::Contains("phase5_view1_front-flower.png"));
    // A new call replaces the views named before, so the flower is no longer asked for.
    story->showsViewsIn(0, {hidden});
    EXPECT_THAT(askedOver(1), Not(testing::Contains("phase5_view1_front-flower.png")));
}

}  // namespace
