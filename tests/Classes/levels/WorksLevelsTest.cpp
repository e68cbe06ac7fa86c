// What holds for both levels of the works truck.
#include "kit/DriveJoystick.h"
#include "support/GameTest.h"

namespace {

// The parameter is the number of the level, so each test below runs once for level 10 and once for
// level 11.
struct WorksLevel : GameTest, testing::WithParamInterface<int> {
    /// The toddler plays the whole level, and `watch` sees every tick of it.
    void playThrough(Size frame, const std::function<void()>& watch) {
        relaunch({.frame = frame, .onTick = watch});
        game->level(GetParam());
        EXPECT_TRUE(game->toddler(3600));
    }
};

TEST_P(WorksLevel, NoPartWaitsUnderAButtonOfThePanel) {
    for (const Size frame : {Size{1024, 768}, WidePhone}) {
        std::map<Ref<Sprite>, Point> lastPlaces;
        std::set<Ref<Sprite>> waiting;
        std::set<std::string> covered;
        playThrough(frame, [&] {
            for (const Ref<Sprite>& part : replay::findAll<Sprite>()) {
                if (!part->imageName().starts_with("ph11_")) continue;
                // A part that waits stands still and pulses.
                const bool isStill = std::exchange(lastPlaces[part], part->position()) == part->position();
                // Only the larger half of a pulse, with a scale above 1, marks a part as waiting;
                // parts at their plain size are passed over.
                if (!isStill || part->scaleX() <= 1 || !replay::canBeSeen(*part)) continue;
                waiting.insert(part);
                for (const Ref<MenuItem>& button : replay::panelButtons()) {
                    if (replay::screenBox(*button).intersects(replay::screenBox(*part)))
                        covered.insert(part->imageName());
                }
            }
        });
        // Without this, the check for covered parts would also pass if no waiting part had been
        // recognised.
        EXPECT_GE(waiting.size(), 7u);
        EXPECT_THAT(covered, testing::IsEmpty()) << frame.width;
    }
}

TEST_P(WorksLevel, EachDriveShowsItsWholeVehicleAndIsFreedWhenItEnds) {
    std::vector<std::weak_ptr<DriveJoystick>> drives;
    playThrough({1024, 768}, [&] {
        const Ref<DriveJoystick> drive = replay::find<DriveJoystick>();
        // Records a drive once, on the first tick it is seen. The pointers are weak, so the list
        // does not keep an ended drive alive.
        if (drive && (drives.empty() || drives.back().lock() != drive)) {
            drives.push_back(drive);
            const Rect vehicle = replay::screenBox(*replay::findAll<SkeletonAnimation>(drive).front());
            EXPECT_GT(vehicle.x, -10) << "only the tip of its shadow may be cut off in drive " << drives.size();
        }
        // At each tick only the drive on stage may exist, and none when there is none. An old
        // drive must therefore be gone by the time the next one appears.
        ASSERT_LE(std::ranges::count_if(drives, [](const auto& each) { return !each.expired(); }), drive ? 1 : 0);
    });
    EXPECT_EQ(drives.size(), 3u);
}

TEST_P(WorksLevel, TheGroundDoesNotDarkenBetweenTwoViews) {
    relaunch({.frame = WidePhone, .drawing = replay::Drawing::OnDemand});
    game->level(GetParam());
    // The two levels reach their change of view in different ways; from there both are looked at
    // 0.4 seconds later.
    if (GetParam() == 10) {
        ASSERT_TRUE(game->until(12, "A AA THERE IS A GARBAGE TRUCK"));
    } else {
        game->drag({908, 134}, {960, 134}, 4);
        ASSERT_TRUE(game->until(6, "happy with claping"));
        game->wait(2.8);
    }
    game->wait(0.4);
    const Image frame = game->frame();
    // Reads one pixel near each side edge, at seven eighths of the height: row 560 in a frame 640
    // high.
    for (const int x : {2, frame.width() - 3}) EXPECT_GT(frame.at(x, frame.height() * 7 / 8).r, 205) << x;
}

INSTANTIATE_TEST_SUITE_P(Level, WorksLevel, testing::Values(10, 11), testing::PrintToStringParamName());

}  // namespace
