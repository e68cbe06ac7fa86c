/*
 * Builds rigs from an SVG drawing and a JSON motion file, reads the results back and checks bones,
 * pictures and poses. The fixture writes the same doll for each test; buildRig adds the motion,
 * runs the build and loads the rig, and poseOf applies one animation at one time to a fresh pose.
 * The failure tests skip the loading and look at the reported problem. Expected numbers mix two
 * systems: drawings and move keys count y downwards, the rig counts it upwards.
 */
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/RigFile.h"
#include "tests/tools/assets/WorkshopTest.h"

namespace workshop {
namespace {

using namespace velkit::rig;
using testing::ElementsAre;
using velkit::Point;
using velkit::Rect;

const std::string Doll = R"svg(
    <g data-bone="body" transform="translate(0 -100)" fill="red">
      <g data-bone="arm" transform="translate(20 0) rotate(90)"/>
      <g data-slot="body"><rect x="-10" y="-30" width="20" height="40"/></g>
      <g data-slot="eyes">
        <g data-picture="shut" display="none"><rect width="6" height="2" fill="blue"/></g>
        <g data-picture="open"><rect width="6" height="6"/></g>
      </g>
      <g data-slot="tear" display="none"><circle r="3"/></g>
    </g>
    <g data-bone="arm"><g data-slot="hand"><rect x="40" y="-2" width="4" height="4"/></g></g>)svg";
// These index the rig's own lists, so they must follow the order in which the doll first mentions
// each bone, slot and picture. Root comes ahead of the drawn bones.
enum Bones { Root, Body, Arm };
enum Slots { BodySlot, Eyes, Tear, Hand };
enum EyePictures { Shut, Open };

class RigTest : public WorkshopTest {
protected:
    RigTest() { drawing("rigs/doll.svg", Doll); }

    // The fields are spliced into the JSON object as text, so they must be complete members
    // without the outer braces.
    void motion(const std::string& fields) const {
        source("rigs/My doll.json", R"({"drawing": "doll.svg", )" + fields + "}");
    }
    // Replaces the member rig that poseOf reads, so it has to run before any pose is asked for.
    void buildRig(const std::string& fields) {
        motion(fields);
        EXPECT_THAT(built(), ElementsAre("My doll.json"));
        rig = readRig({readFile(output("My doll.json")), readFile(output("My doll.atlas"))}).value();
    }
    // Starts from the rest pose each time, so no call depends on the one before. An unknown
    // animation name throws.
    Pose poseOf(const std::string& animation, float time) const {
        Pose pose(rig);
        pose.apply(rig.animations[indexOf(rig.animations, animation).value()], time);
        return pose;
    }

    Rig rig;
};

TEST_F(RigTest, TurnsTheDrawingIntoBonesAndBoxedPicturesWithYUp) {
    buildRig(R"("resolution": 2)");
    const std::vector<Pose::Piece> pieces = Pose(rig).pieces();
    // Body, open eyes and hand; the tear is hidden in the drawing and gives no piece.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].picture->name, "open");
    // The clear rim is one pixel: half a unit.
    EXPECT_EQ(pieces[0].transform.apply(pieces[0].picture->box), (Rect{-10.5, 89.5, 21, 41}));
    // 21 units at 2 pixels each.
    EXPECT_EQ(pieces[0].picture->region.width, 42);
    // The hand's centre is 42 along the arm, which points down from (20, 100), hence (20, 58).
    const Point hand = pieces[2].transform.apply(pieces[2].picture->box).centre();
    EXPECT_LT(distance(hand, {20, 58}), 0.01) << "the reopened arm hangs down, in front of the body";

    const Bitmap page = Bitmap::load(output(rig.page));
    const Rect shut = rig.slots[Eyes].pictures[Shut].region;
    // 2 units at 2 pixels plus a rim pixel above and below. The open eye in the same slot would
    // need 14.
    EXPECT_EQ(shut.height, 6) << "without the open eye";
    EXPECT_EQ(page.pixel(shut.x + 1, shut.y + 1), BluePixel);
    EXPECT_EQ(page.pixel(shut.x, shut.y), ClearPixel);
    EXPECT_EQ(page.pixel(pieces[0].picture->region.x + 1, pieces[0].picture->region.y + 1), RedPixel);
}

TEST_F(RigTest, TheSharpAtlasCutsTheSameBoxesWithTwiceThePixels) {
    buildRig(R"("animations": {})");
    // The JSON is shared by both sets; only the atlas differs.
    const Rig sharp = readRig({readFile(output("My doll.json")), readFile(output(sharpTwin("My doll.atlas")))}).value();
    EXPECT_EQ(sharp.page, rig.page) << "named as in the first set, beside its atlas";
    const Bitmap page = Bitmap::load(output(sharpTwin(rig.page)));
    // The tear is left out: it is a circle, and the samples near the corner below suit pictures
    // that fill their box.
    for (const int slot : {BodySlot, Eyes, Hand}) {
        for (std::size_t i = 0; i < rig.slots[slot].pictures.size(); ++i) {
            const Picture &first = rig.slots[slot].pictures[i], &twin = sharp.slots[slot].pictures[i];
            SCOPED_TRACE(first.name);
            EXPECT_EQ(twin.box, first.box);
            EXPECT_EQ(std::pair(twin.region.width, twin.region.height),
                      std::pair(2 * first.region.width, 2 * first.region.height));
            EXPECT_EQ(page.pixel(twin.region.x + 1, twin.region.y + 1), ClearPixel) << "the rim is clear";
            // The twin's rim is 2 pixels wide, so offset 1 lies in it and offset 3 is past it.
            EXPECT_NE(page.pixel(twin.region.x + 3, twin.region.y + 3), ClearPixel);
        }
    }
    const Rect shut = sharp.slots[Eyes].pictures[Shut].region;
    EXPECT_EQ(page.pixel(shut.x + 2, shut.y + 2), BluePixel);
}

TEST_F(RigTest, KeysAreEasedOffsetsFromTheRestPose) {
    buildRig(R"("animations": {"hop": {
        "bones": {"body": {"move": [[0,0,0,"linear"], [1,8,-40,"in"], [2,8,0,"step"], [3,0,0]]},
                  "arm": {"rotate": [[0,0], [1,64]]}},
        "slots": {"eyes": {"picture": [[1,"shut"], [2,null]]}, "tear": {"alpha": [[0,0], [2,1]]}}}})");
    EXPECT_EQ(rig.animations[0].duration, 3);
    // A quarter of the way to (8, -40) is (2, -10), and the upward move is added to the rest
    // height of 100.
    EXPECT_EQ(poseOf("hop", 0.25).bones[Body].position, (Point{2, 110}));
    // Halfway through the "in" easing a quarter of the change is done: -40 has become -30, which
    // gives 130.
    EXPECT_EQ(poseOf("hop", 1.5).bones[Body].position, (Point{8, 130}));
    // A step holds its key's value until the next key at 3.
    EXPECT_EQ(poseOf("hop", 2.9).bones[Body].position, (Point{8, 100}));
    // The default easing gives 10/64 at a quarter of the time, so 64 degrees have become 10 on top
    // of the rest rotation of 90.
    EXPECT_FLOAT_EQ(poseOf("hop", 0.25).bones[Arm].rotation, 100);
    // Before its first key the slot shows what the drawing shows.
    EXPECT_EQ(poseOf("hop", 0.5).slots[Eyes].picture, Open);
    EXPECT_EQ(poseOf("hop", 1.9).slots[Eyes].picture, Shut);
    EXPECT_EQ(poseOf("hop", 2).slots[Eyes].picture, NoPicture);
    EXPECT_EQ(poseOf("hop", 1).slots[Tear].picture, 0) << "an alpha shows a hidden slot";
}

// The template also keys a bone "tail" and a picture "wink" that the doll lacks. Here they are
// passed over, whereas in a rig's own animation they are errors.
TEST_F(RigTest, LayersReplaceWhatTheyKeyWhileTheyPlay) {
    source("rigs/templates/person.json", R"({"moves": {
        "sit": {"length": 4, "bones": {"arm": {"rotate": [[0,10]]}, "body": {"move": [[0,0,50]]},
                                       "tail": {"rotate": [[0,5]]}}},
        "wave": {"bones": {"arm": {"rotate": [[0,20,"linear"], [1,60]]}}},
        "blink": {"slots": {"eyes": {"picture": [[0,"shut"], [0.1,"wink"], [0.2,"open"]]}}}}})");
    buildRig(R"("include": ["templates/person.json"], "animations": {
        "sit": {"from": ["sit"]},
        "greet": {"from": ["sit", {"use": "wave", "at": 1, "speed": 2, "times": 2}, {"use": "blink", "at": 3}],
                  "bones": {"body": {"move": [[0,7,0]]}}}})");
    ASSERT_EQ(rig.animations.size(), 2u) << "moves are not exported";
    EXPECT_EQ(rig.animations[1].duration, 4);
    // At double speed the one-second wave takes half a second, and twice makes 1 to 2. Times 1.25
    // and 1.75 are both halfway through a round, so 20 to 60 gives 40; outside the wave the 10 of
    // "sit" holds.
    for (const auto& [time, turn] : {std::pair{0.8f, 10}, {1.25f, 40}, {1.75f, 40}, {2.2f, 10}})
        EXPECT_FLOAT_EQ(poseOf("greet", time).bones[Arm].rotation, 90 + turn) << time;
    // The blink runs from 3 to 3.2. At 3.15 the missing "wink" has not displaced "shut", and
    // afterwards the drawing's open eye returns.
    for (const auto& [time, eyes] : {std::pair{2.9f, Open}, {3.15f, Shut}, {3.3f, Open}})
        EXPECT_EQ(poseOf("greet", time).slots[Eyes].picture, eyes) << time;
    // The animation's own keys replace the move of "sit" as a whole, so its 50 is gone as well.
    EXPECT_EQ(poseOf("greet", 2).bones[Body].position, (Point{7, 100}));

    // The moves stay by name, though empty, because the animations still refer to them.
    source("rigs/templates/person.json", R"({"moves": {"sit": {}, "wave": {}, "blink": {}}})");
    EXPECT_THAT(built(), ElementsAre("My doll.json")) << "a template is an input";
}

TEST_F(RigTest, ABrokenMotionIsNamedWithItsReason) {
    // Each text becomes the value of animation "a". The seventh closes it early and adds "b", so
    // that the two are made from each other.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"bones": {"tail": {"rotate": [[0,1]]}}})", R"(in "a": the drawing has no bone "tail")"},
        {R"({"slots": {"eyes": {"picture": [[0,"wink"]]}}})", R"(no picture "wink")"},
        {R"({"bones": {"arm": {"turn": [[0,1]]}}})", R"(unknown field "turn")"},
        {R"({"bones": {"arm": {"move": [[0,1]]}}})", "2 value(s)"},
        {R"({"bones": {"arm": {"rotate": [[1,0], [0,1]]}}})", "time runs backwards"},
        {R"({"bones": {"arm": {"rotate": [[0,0,"wobbly"]]}}})", "unknown easing"},
        {R"({"from": ["b"]}, "b": {"from": ["a"]})", "made from itself"},
        {"{,}", "line 1"},
    };
    for (const auto& [animation, reason] : cases) {
        motion(R"("animations": {"a": )" + animation + "}");
        expectProblem("My doll.json", reason);
    }
}

TEST_F(RigTest, ABrokenDrawingIsNamedWithItsReason) {
    // The motion is valid and stays the same, so a reported problem can come only from the
    // drawing.
    motion(R"("animations": {})");
    const std::pair<std::string, std::string> cases[] = {
        {"<g data-bone='arm' transform='rotate(4)'/>", "placed twice"},
        {"<g data-bone='leg' transform='skewX(20)'/>", "not skewed"},
        {"<g data-bone='leg'><circle r='1'/></g>", "<circle> outside any slot"},
        {"<g data-slot='eyes'/>", "duplicate slot"},
        {"<g data-slot='leg'><g data-bone='foot'/></g>", "holds a bone"},
        {"<g data-slot='wall'><rect width='5000' height='1'/></g>", "do not fit"},
    };
    for (const auto& [addition, reason] : cases) {
        // Each addition follows the whole doll, so "arm" and "eyes" already exist when it is read.
        drawing("rigs/doll.svg", Doll + addition);
        expectProblem("My doll.json", reason);
    }
}

}  // namespace
}  // namespace workshop
