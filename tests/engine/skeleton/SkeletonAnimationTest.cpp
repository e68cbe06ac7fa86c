/*
 * Plays a small hand-built rig and checks the poses, boxes, pixels and reports that come of it
 * against numbers worked out by hand. The fixture paints the rig's page, writes its files and puts
 * a skeleton on a running scene. A test then sets or queues animations, turns the director's clock
 * in ticks of a sixtieth of a second and reads bones or pixels back. The files must be written
 * before the skeleton is created, since it finds them by name. The last test leaves the hand-built
 * rig and loads the packaged ones.
 */
#include <filesystem>

#include "engine/platform/Assets.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/RigFile.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/PixelTest.h"

namespace velkit {
namespace {

using rig::Property;
using testing::ElementsAre;

/// A cart of 20 x 20, red above and green below, and a blue wheel 30 to its right.
rig::Rig cart() {
    // Parents and timeline targets are indices into the bone list, so these constants must keep
    // the order of the bones below.
    enum { Root, Body, Wheel };
    const auto ramp = [](Property property, int target, Point from, Point to) {
        return rig::Timeline{property, target, {{0, from}, {1, to}}};
    };
    // Move keys are offsets from the rest position: at the end of "lift" the body is at 10 + 60 =
    // 70. Alpha targets a slot instead of a bone, so the 1 in "fade" is the tyre. "still" has no
    // length and no keys, which makes it a way back to rest.
    return {.bones = {{"root"}, {"body", Root, {.position = {0, 10}}}, {"wheel", Body, {.position = {30, 0}}}},
            .slots = {{"box", Body, 0, 1, {{"box", {-10, -10, 20, 20}, {0, 0, 20, 20}}}},
                      {"tyre", Wheel, 0, 1, {{"tyre", {-5, -5, 10, 10}, {25, 5, 10, 10}}}}},
            .animations =
                {{"drive", 1, {ramp(Property::Move, Body, {0, 0}, {60, 0}), ramp(Property::Rotate, Wheel, {0}, {360})}},
                 {"lift", 1, {ramp(Property::Move, Body, {0, 0}, {0, 60})}},
                 {"tip", 1, {ramp(Property::Rotate, Body, {90}, {90}), ramp(Property::Scale, Body, {2, 3}, {2, 3})}},
                 {"fade", 1, {ramp(Property::Alpha, 1, {1}, {0})}},
                 {"still", 0}},
            .page = "cart.atlas.png"};
}

class SkeletonAnimationTest : public PixelTest {
protected:
    SkeletonAnimationTest() {
        // Rows count from the top of the picture while y on the stage grows upwards, so the red
        // rows 0 to 9 show at the higher y.
        picture("cart.atlas.png", 40, 20, [](int x, int y) { return x >= 20 ? Blue : y < 10 ? Red : Green; });
        Director::shared().runWithScene(scene);
        skeleton = add("cart", rig::writeRig(cart()));
    }

    Ref<SkeletonAnimation> add(const std::string& name, const rig::RigFiles& files) {
        assets.write(name + ".json", files.json);
        assets.write(name + ".atlas", files.atlas);
        return scene->addChild(SkeletonAnimation::create(name));
    }
    static void pass(float seconds) {
        // Rounding keeps a product such as 0.05 * 60 at 3 ticks, even if the float comes out just
        // under it.
        for (long ticks = std::lround(seconds * 60); ticks > 0; --ticks) Director::shared().tick();
    }
    testing::AssertionResult isAt(const std::string& bone, Point expected) const {
        const Point found = skeleton->bone(bone).value().position;
        // The tolerance takes up the rounding error that many small time steps add up to.
        if (distance(found, expected) < 0.05) return testing::AssertionSuccess();
        return testing::AssertionFailure() << bone << " is at " << found.x << ", " << found.y;
    }

    Ref<Scene> scene = Scene::create();
    Ref<SkeletonAnimation> skeleton;
};

TEST_F(SkeletonAnimationTest, LoopsAtItsTimeScaleAndHoldsAFinishedOrClearedPose) {
    skeleton->setAnimation(1, "drive", Loop);
    skeleton->setTimeScale(0.5);
    // At half speed 2.5 s is 1.25 s of the animation, which is 0.25 into the second loop: x = 60 *
    // 0.25 = 15.
    pass(2.5);
    EXPECT_TRUE(isAt("body", {15, 10}));

    skeleton->clearTracks();
    pass(1);
    EXPECT_TRUE(isAt("body", {15, 10}));
    EXPECT_EQ(skeleton->currentAnimation(1), "");

    skeleton->setAnimation(1, "lift", Once);
    // At the time scale still in force, "lift" needs 2 s; the rest of the 5 s shows that its last
    // pose is held.
    pass(5);
    EXPECT_TRUE(isAt("body", {0, 70}));
    EXPECT_FLOAT_EQ(skeleton->bone("wheel")->rotation, 0) << "what no track keys is at rest";
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationWaitsForTheEndOfTheCurrentLoop) {
    // The delay of 3 s has nothing to count from on an empty track and is passed over.
    skeleton->addAnimation(1, "drive", Loop, 3);
    EXPECT_EQ(skeleton->currentAnimation(1), "drive") << "an empty track starts at once";
    pass(2.5);
    skeleton->addAnimation(1, "still", Loop);
    skeleton->addAnimation(1, "lift", Once);
    skeleton->addAnimation(1, "tip", Once);
    skeleton->addAnimation(1, "fade", Once, 0.25);
    // Counted from the start of "drive", the steps end at 2.95, 3, 3.95, 4, 4.2, 4.25 and 13.25 s.
    // The third loop ends at 3, where "still" takes no time and gives way to "lift" at once.
    // "fade" comes in 0.25 s after "tip" began, without waiting for its end.
    for (const auto& [seconds, playing] : {std::pair{0.45, "drive"},
                                           {0.05, "lift"},
                                           {0.95, "lift"},
                                           {0.05, "tip"},
                                           {0.2, "tip"},
                                           {0.05, "fade"},
                                           {9, "fade"}}) {
        pass(seconds);
        EXPECT_EQ(skeleton->currentAnimation(1), playing);
    }

    skeleton->addAnimation(1, "lift", Once);
    pass(0.5);
    EXPECT_TRUE(isAt("body", {0, 40})) << "after a finished animation, the next starts from its beginning";

    skeleton->addAnimation(1, "tip", Once);
    skeleton->setAnimation(1, "drive", Once);
    // Long enough for "drive" to finish and for a "tip" left in the queue to take over.
    pass(3);
    EXPECT_EQ(skeleton->currentAnimation(1), "drive") << "setting drops the queue";
}

TEST_F(SkeletonAnimationTest, AHigherTrackOverridesOnlyWhatItKeys) {
    skeleton->setAnimation(2, "lift", Loop);
    skeleton->setAnimation(1, "drive", Loop);
    pass(0.25);
    // Both tracks move the body, and track 2 wins although it was set first: x stays 0 and y is 10
    // + 60 * 0.25. The wheel is keyed by "drive" alone and turns a quarter, with the sign reversed
    // from the rig's.
    EXPECT_TRUE(isAt("body", {0, 25}));
    EXPECT_NEAR(skeleton->bone("wheel")->rotation, -90, 0.01);

    skeleton->clearTrack(2);
    pass(0.25);
    EXPECT_TRUE(isAt("body", {30, 10}));
}

TEST_F(SkeletonAnimationTest, GlidesIntoANewAnimationTheShortWayRound) {
    skeleton->setAnimation(1, "drive", Loop);
    // The body is now at 60 * 0.9 = 54 and the wheel at 324 degrees, which is 36 short of a full
    // turn.
    pass(0.9);
    skeleton->clearTracks();
    skeleton->addAnimation(1, "still", Loop);
    EXPECT_TRUE(isAt("body", {54, 10}));
    pass(0.05);
    // The bounds are loose because they ask just for a pose on its way between the held one and
    // rest. A wheel between 0 and 36 goes on through the missing 36 degrees instead of back
    // through 324.
    EXPECT_THAT(skeleton->bone("body")->position.x, testing::AllOf(testing::Gt(5), testing::Lt(50)));
    EXPECT_THAT(skeleton->bone("wheel")->rotation, testing::AllOf(testing::Gt(0), testing::Lt(36)));
    pass(0.1);
    EXPECT_TRUE(isAt("body", {0, 10}));
}

TEST_F(SkeletonAnimationTest, BonesAndBoxFollowThePoseFromTheFirstMoment) {
    skeleton->setPosition({100, 200});
    skeleton->setAnchor({1, 1});
    // The body spans -10 to 10 by 0 to 20 and the wheel 25 to 35 by 5 to 15, together 45 x 20 from
    // (-10, 0). The position is added and the anchor has no say.
    EXPECT_EQ(skeleton->box(), (Rect{90, 200, 45, 20}));

    skeleton->setAnimation(0, "tip", Loop);
    // No tick has passed, so the pose must be in place as soon as it is set. The wheel's offset of
    // 30 is doubled by the body's scale and then turned downwards: 10 - 60 = -50.
    EXPECT_TRUE(isAt("wheel", {0, -50}));
    const BonePose wheel = *skeleton->bone("wheel");
    // The scale of a bone includes its parent's, but its rotation is its own.
    EXPECT_EQ(std::tuple(wheel.scaleX, wheel.scaleY, wheel.rotation), std::tuple(2, 3, 0));
    EXPECT_EQ(skeleton->bone("body")->rotation, -90);
    // The wheel's half width of 5 is doubled and turned upright, so it reaches down to -50 - 10.
    // Once the tyre is invisible it no longer counts, and the body's 10 - 20 is the lowest point.
    EXPECT_NEAR(skeleton->localBox().y, -60, 0.01);
    skeleton->setSlotAlpha("tyre", 0);
    EXPECT_NEAR(skeleton->localBox().y, -10, 0.01);
}

TEST_F(SkeletonAnimationTest, DrawsItsSlotsAndKeepsAnAlphaSetByCode) {
    skeleton->setPosition({20, 20});
    shoot();
    EXPECT_THAT(colorAt({20, 35}), LooksLike(Red));
    EXPECT_THAT(colorAt({20, 25}), LooksLike(Green));
    EXPECT_THAT(colorAt({50, 30}), LooksLike(Blue));

    skeleton->setAnimation(1, "fade", Once);
    pass(2);
    shoot();
    EXPECT_THAT(colorAt({50, 30}), LooksLike(Black));

    // The alpha set here outlasts both the clearing and the new "fade", and the node's opacity
    // multiplies it: 255 * 0.5 * 128 / 255 = 64.
    skeleton->setSlotAlpha("tyre", 0.5);
    skeleton->setOpacity(128);
    skeleton->clearTracks();
    skeleton->setAnimation(1, "fade", Once);
    pass(2);
    shoot();
    EXPECT_THAT(colorAt({50, 30}), LooksLike(Color{0, 0, 64}));
}

TEST_F(SkeletonAnimationTest, TheSharpSetHasItsOwnAtlasAndPageAndTheSameBoxes) {
    // The sharp page has twice the pixels and, to tell it apart, the body's colours the other way up.
    rig::Rig sharp = cart();
    // Regions are in pixels of the page, so each is the first set's doubled. The rig's other
    // numbers stay, and just the atlas is written from it.
    sharp.slots[0].pictures[0].region = {0, 0, 40, 40};
    sharp.slots[1].pictures[0].region = {50, 10, 20, 20};
    const std::string folder(Assets::SharpFolder);
    std::filesystem::create_directory(assets.pathOf(folder));
    assets.write(folder + "/cart.atlas", rig::writeRig(sharp).atlas);
    picture(folder + "/cart.atlas.png", 80, 40, [](int x, int y) { return x >= 40 ? White : y < 20 ? Green : Red; });
    add("van", rig::writeRig(cart()));  // no sharp twin

    // The scale is switched before the next two are created; the fixture's skeleton was loaded
    // earlier and serves as the first set's measure.
    Assets::usePictureScale(Assets::SharpScale);
    const Ref<SkeletonAnimation> sharpCart = add("cart", rig::writeRig(cart()));
    const Ref<SkeletonAnimation> van = add("van", rig::writeRig(cart()));
    EXPECT_EQ(sharpCart->box(), skeleton->box());
    skeleton->setVisible(false);
    van->setPosition({20, 60});
    sharpCart->setPosition({20, 20});
    shoot();
    EXPECT_THAT(colorAt({20, 35}), LooksLike(Green));
    EXPECT_THAT(colorAt({20, 25}), LooksLike(Red));
    EXPECT_THAT(colorAt({50, 30}), LooksLike(White));
    EXPECT_THAT(colorAt({20, 75}), LooksLike(Red)) << "a rig without a sharp atlas draws from the first set";
    EXPECT_THAT(colorAt({50, 70}), LooksLike(Blue));
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(SkeletonAnimationTest, UnknownNamesAreReportedAndChangeNothing) {
    skeleton->setAnimation(1, "drive", Loop);
    skeleton->setAnimation(1, "fly", Loop);
    skeleton->addAnimation(1, "swim", Once);
    skeleton->setSlotAlpha("wing", 0);
    EXPECT_FALSE(skeleton->bone("tail"));
    // Two whole loops, so that a "swim" queued in spite of its unknown name would have had its
    // turn.
    pass(2);
    EXPECT_EQ(skeleton->currentAnimation(1), "drive");
    EXPECT_THAT(missing, ElementsAre("fly of cart", "swim of cart", "wing of cart", "tail of cart"));
}

TEST_F(SkeletonAnimationTest, ADamagedRigIsReportedOnceAndStandsEmpty) {
    // Indices out of bounds or out of order: a parent listed after its child, a fourth bone of
    // three, a second picture of one, a negative target; then a timeline without keys.
    const std::function<void(rig::Rig&)> damages[] = {
        [](rig::Rig& r) { r.bones[1].parent = 2; },
        [](rig::Rig& r) { r.slots[0].bone = 3; },
        [](rig::Rig& r) { r.slots[0].restPicture = 1; },
        [](rig::Rig& r) { r.animations[0].timelines[0].target = -1; },
        [](rig::Rig& r) { r.animations[0].timelines[0].keys.clear(); },
        [](rig::Rig& r) {
            // Shows picture 1 of a slot whose one picture has index 0.
            r.animations[0].timelines.push_back({Property::Picture, 0, {{0, {1}}}});
        },
    };
    // Broken off JSON, then a sound rig whose atlas describes nothing.
    std::vector<rig::RigFiles> damaged{{"{\"bones\": [", ""}, {rig::writeRig(cart()).json, "{}"}};
    for (const auto& damage : damages) {
        rig::Rig rig = cart();
        damage(rig);
        damaged.push_back(rig::writeRig(rig));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        missing.clear();
        // A name of its own for each rig keeps an earlier one from being found in its place.
        const Ref<SkeletonAnimation> broken = add(std::to_string(i), damaged[i]);
        broken->setAnimation(1, "drive", Loop);
        pass(0.1);
        shoot();
        EXPECT_TRUE(broken->box().isEmpty());
        // The report names the .json even where the atlas is at fault, and asking the empty rig
        // for "drive" adds no second one.
        EXPECT_THAT(missing, ElementsAre(std::to_string(i) + ".json"));
    }
}

TEST_F(SkeletonAnimationTest, EveryBuiltRigLoadsAndShowsSomethingInEachAnimation) {
    Assets::setRoot(packagedAssets());
    int rigs = 0;
    for (const auto& file : std::filesystem::directory_iterator(packagedAssets())) {
        if (file.path().extension() != ".atlas") continue;
        ++rigs;
        const Ref<SkeletonAnimation> built = SkeletonAnimation::create(file.path().stem());
        for (const rig::Animation& animation : built->animations()) {
            built->setAnimation(0, animation.name, Once);
            EXPECT_FALSE(built->box().isEmpty()) << file.path() << ' ' << animation.name;
        }
        shoot(*built);
    }
    // Without this, a folder with no atlas in it would pass.
    EXPECT_GT(rigs, 0);
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace velkit
