/*
 * Plays level 11, whole or only its second trip, on several screen shapes. The helpers wait for a
 * hint, a ring or a pointing hand, and touch where it stands, so the tests follow the layout
 * instead of fixed points. Where a whole level is needed, the toddler plays it up to a spoken line
 * or to its end. Each relaunch starts a new game, so sprites have to be looked up again after it.
 */
#include "levels/level11/Phase11_Dustbin_View.h"
#include "support/GameTest.h"

namespace {

// Three aspect ratios, about 1.33, 1.5 and 1.78, for tests that have to hold on each screen class.
constexpr Size Frames[] = {{1024, 768}, {960, 640}, {1136, 640}};

struct Level11 : GameTest {
    // Several sprites may share a picture; the first that can be seen is taken, and null means
    // that none can.
    static Ref<Sprite> shown(const std::string& picture) {
        const auto sprites = replay::spritesOf(picture);
        const auto found = std::ranges::find_if(sprites, [](const auto& each) { return replay::canBeSeen(*each); });
        return found == sprites.end() ? nullptr : *found;
    }

    /// Where the hint is, as soon as it shows.
    Point await(const std::string& picture) {
        // Throws because an ASSERT cannot be used in a function that returns a value. GoogleTest
        // reports the exception as a failure, and no made-up point gets tapped.
        if (!game->until(5, [&] { return shown(picture) != nullptr; })) throw std::runtime_error("no " + picture);
        return shown(picture)->worldPosition();
    }

    Point fingertip() { return await("Common_Indication_Hand.png") + Point{-28, 42}; }

    void tapTheRing() {
        game->tap(await("Indication2.png"));
        game->wait(1);
    }

    /// The second trip alone, placed as the level places it.
    void driveToTheBrokenRoad(Size frame) {
        relaunch({.frame = frame});
        // This global chooses the trip, so it is set before the drive is created.
        isNextLevel = Phase11_View1_CarMove::ToTheBrokenRoad;
        add(openEmptyScene(), Phase11_View1_CarMove::create([this] { isRepaired = true; }), wideShift());
        const Point knob = sprite("joystick-ball.png")->worldPosition();
        game->drag(knob, knob + Point{40, 0}, 4.5);
        ASSERT_TRUE(game->until(2, "THE ROAD IS BROKEN"));
    }

    bool isRepaired = false;
};

TEST_F(Level11, EveryDragOfTheRepairStartsAtTheHandsFingertipAlsoAfterLettingGo) {
    constexpr Point Up{0, 220}, Down{0, -160}, Right{130, 0}, Left{-130, 0};
    for (const Size frame : Frames) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        // All three frames share one fixture, so a repair finished in the round before must not
        // count for this one.
        isRepaired = false;
        driveToTheBrokenRoad(frame);
        tapTheRing();
        tapTheRing();

        for (const Point way : {Up, Right, Down, Up, Left, Down, Left}) {
            SCOPED_TRACE(testing::Message() << "at " << game->seconds() << " s");
            // Each step first taps the fingertip and lets go, then waits for the hand again and
            // drags from there. Both touches sound, hence taps + 2, but only one burst may come of
            // them, hence bursts + 1.
            const int taps = traced("sound Tap button"), bursts = traced("sound particle 1");
            game->tap(fingertip());
            const Point start = fingertip();
            game->drag(start, start + way, 1.5);
            game->wait(0.2);
            ASSERT_EQ(traced("sound Tap button"), taps + 2);
            ASSERT_EQ(traced("sound particle 1"), bursts + 1);
        }

        game->wait(1);
        tapTheRing();
        EXPECT_TRUE(game->until(2, [this] { return isRepaired; }));
        EXPECT_TRUE(shown("Phase11_full_road.png"));
    }
}

TEST_F(Level11, AWidePhoneShowsTheWholeHookHolderUnderItsRing) {
    relaunch({.frame = WidePhone});
    game->level(11);
    while (traced("TIME TO TRANSFORM A CRANE") == 0) {
        // Bounds the loop in game time, so a level that gets stuck fails here instead of running
        // for ever.
        ASSERT_LT(game->seconds(), 3600);
        game->toddler(1);
    }
    const Rect holder = replay::screenBox(*sprite("ph11_crane_car_hook_part_1.png"));
    EXPECT_LE(holder.right(), DesignSize.width);
    EXPECT_TRUE(holder.contains(await("Indication2.png")));
}

TEST_F(Level11, AWigglingPieceOfGarbageComesBackToRestAsItLay) {
    game->level(11);
    while (traced("SO MUCH GARBAGE") == 0) {
        ASSERT_LT(game->seconds(), 3600);
        game->toddler(1);
    }
    std::vector<Ref<Sprite>> pieces;
    for (int piece = 1; piece <= 7; ++piece) pieces.push_back(sprite(numbered("phase11_view8_dust_%d.png", piece)));
    // Rotations can be compared only when no piece is in mid-wiggle, so this waits for a moment
    // when all seven are still at once.
    const auto atRest = [&] {
        game->wait(2);
        ASSERT_TRUE(game->until(1, [&] { return std::ranges::none_of(pieces, &Node::isRunningActions); }));
    };
    const auto turns = [&] {
        std::vector<float> degrees;
        for (const Ref<Sprite>& piece : pieces) degrees.push_back(piece->rotation());
        return degrees;
    };

    atRest();
    const std::vector<float> before = turns();
    game->wait(60);  // every piece wiggles a dozen times or more
    atRest();
    // The comparison is exact: even a small turn left over from each wiggle would add up over the
    // minute and show here.
    EXPECT_EQ(turns(), before);
}

TEST_F(Level11, TheTailgatesRamEndsAtItsJointOnEveryScreenClass) {
    for (const Size frame : Frames) {
        relaunch({.frame = frame});
        game->level(11);
        ASSERT_TRUE(game->toddler(3600));
        const Ref<Sprite> rod = sprite("ph11_view9_dustbincar_jump_part3.png");
        const Ref<Sprite> joint = sprite("ph11_view9_dustbincar_jump_part4.png");
        for (Node* node = rod->parent(); node; node = node->parent())
            node->setScale(1);  // the street has been put away
        // The rod's end is the middle of its left edge, taken to world coordinates, and has to lie
        // within 3 of the joint. With the parents' scales at 1, that limit means the same on each
        // frame.
        EXPECT_LT(distance(rod->toWorld({0, rod->contentSize().height / 2}), joint->worldPosition()), 3) << frame.width;
    }
}

}  // namespace
