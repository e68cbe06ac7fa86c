/*
 * Builds picture files from SVG sheets and checks what is cut, what is rebuilt and what is
 * removed. A test writes drawings, then built runs the build and gives the names of the outputs
 * made, so an empty list means everything was up to date. Each picture has a twin of double
 * resolution, and one sizes file covers them all. Later builds in a test depend on the outputs of
 * earlier ones, so the order of the steps matters.
 */
#include "tests/tools/assets/WorkshopTest.h"

namespace workshop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SheetTest = WorkshopTest;

/// Built again whenever a picture's size changes.
const std::string Sizes{velkit::Assets::PictureSizesFile};

// The default content fills the 4 x 4 box exactly, so the picture is never empty.
std::string picture(const std::string& name, const std::string& content = "<rect width='4' height='4'/>") {
    return "<g data-picture='" + name + "' data-box='0 0 4 4'>" + content + "</g>";
}

TEST_F(SheetTest, CutsEachGroupByItsOwnBoxWhereverTheSheetPutsIt) {
    drawing("pictures/view.svg", R"svg(
        <rect width="999" height="999" fill="lime"/>
        <g transform="scale(3)" display="none" fill="red">
          <g id="can" data-picture="Oil can " data-box="-10 -5 20 10" transform="translate(50 50)" display="none">
            <rect x="-10" y="-5" width="10" height="5"/>
          </g>
        </g>
        <g data-picture="twin.png" data-box="-10 -5 20 10" fill="blue"><use href="#can"/></g>)svg");
    // The name is kept as written, trailing space and all. The lime background belongs to no
    // picture and yields no file.
    EXPECT_THAT(built(), ElementsAre("Oil can ", Sizes, "twin.png"));

    const Bitmap can = Bitmap::load(output("Oil can "));
    EXPECT_EQ(std::pair(can.width(), can.height()), std::pair(20, 10));
    // The rect covers the upper left quarter of the box. The scale, the shift and the hidden
    // groups around the picture have no effect on the cut.
    EXPECT_EQ(can.paintedBox(), (velkit::Rect{0, 0, 10, 5}));
    EXPECT_EQ(can.pixel(0, 0), RedPixel);
    // The reused shape takes its fill from the group that uses it, hence blue here and red in the
    // original.
    EXPECT_EQ(Bitmap::load(output("twin.png")).pixel(9, 4), BluePixel);
}

TEST_F(SheetTest, EachPictureHasASharpTwinWithTwiceThePixelsOfTheSameDrawing) {
    // The second box is not whole: the twin still has exactly twice the first's pixels, so the same size in units.
    drawing("pictures/view.svg", R"svg(
        <g data-picture="half.png" data-box="0 0 4 2" transform="translate(90 90)">
          <rect width="2" height="2" fill="red"/><rect x="2" width="0.5" height="2" fill="blue"/>
        </g>
        <g data-picture="odd.png" data-box="0 0 4.5 3.4"><rect width="9" height="9" fill="red"/></g>)svg");
    EXPECT_THAT(built(), ElementsAre("half.png", "odd.png", Sizes));

    const Bitmap first = Bitmap::load(output("half.png")), sharp = Bitmap::load(output(sharpTwin("half.png")));
    EXPECT_EQ(std::pair(sharp.width(), sharp.height()), std::pair(8, 4));
    // Red covers 0 to 2 units and blue 2 to 2.5, which at double size is 5 pixels across and 4
    // down.
    EXPECT_EQ(sharp.paintedBox(), (velkit::Rect{0, 0, 5, 4}));
    EXPECT_EQ(sharp.pixel(3, 3), RedPixel);
    EXPECT_EQ(sharp.pixel(4, 0), BluePixel) << "a stroke of half a unit fills a pixel of the sharp twin";
    // In the first set the blue strip covers only half of that pixel, so the colour there is not
    // pure.
    EXPECT_NE(first.pixel(2, 0), BluePixel);

    const Bitmap odd = Bitmap::load(output("odd.png")), oddTwin = Bitmap::load(output(sharpTwin("odd.png")));
    // 4.5 x 3.4 rounds to 5 x 3, and the twin is 10 x 6. Doubling before rounding would give 9 x
    // 7.
    EXPECT_EQ(std::pair(oddTwin.width(), oddTwin.height()), std::pair(2 * odd.width(), 2 * odd.height()));
    EXPECT_EQ(readFile(output(Sizes)), "{\"half.png\":[4,2],\"odd.png\":[5,3]}\n") << "in units, for both sets";

    remove(output(sharpTwin("odd.png")));
    EXPECT_THAT(built(), ElementsAre("odd.png")) << "a missing twin is made again";
    drawing("pictures/view.svg", "");
    EXPECT_THAT(built(), ElementsAre(Sizes));
    EXPECT_FALSE(exists(output(sharpTwin("half.png")))) << "a twin goes with its source";
    EXPECT_TRUE(exists(output(SharpFolder)));
}

// The two house files include each other, which must not go on for ever. Inside shapes.svg "#dot"
// means its own red rect, while in the view the same id means the blue one.
TEST_F(SheetTest, IncludesNestAndEachFileFindsItsOwnShapesFirst) {
    drawing("house/paint.svg", "<style>.hot { fill:red }</style><xi:include href='shapes.svg'/>");
    drawing("house/shapes.svg", R"(<xi:include href="paint.svg"/><rect id="dot" width="2" height="4" class="hot"/>
                                   <use id="mark" href="#dot"/>)" +
                                    picture("lent.png"));
    drawing("pictures/level/view.svg",
            R"(<xi:include href="../../house/shapes.svg"/><rect id="dot" x="2" width="2" height="4" fill="blue"/>)" +
                picture("both.png", "<use href='#mark'/><use href='#dot'/>"));
    // The picture "lent.png" sits in an included file, which lends its shapes but exports nothing.
    EXPECT_THAT(built(), ElementsAre("both.png", Sizes));

    const Bitmap both = Bitmap::load(output("both.png"));
    // "mark" came from shapes.svg and still draws that file's dot, at x 0 to 2; the view's own
    // lies at 2 to 4.
    EXPECT_EQ(both.pixel(0, 0), RedPixel);
    EXPECT_EQ(both.pixel(3, 0), BluePixel);
}

TEST_F(SheetTest, ABrokenSheetIsNamedWithItsReasonAndSpoilsNoOther) {
    drawing("pictures/good.svg", picture("good.png"));
    // Names must be unique across sheets as well as within one, which is why "good.png" clashes
    // with the other sheet.
    const std::pair<std::string, std::string> cases[] = {
        {"<g data-picture='a.png'><rect/></g>", "\"a.png\": needs a box"},
        {"<g data-picture='a.png' data-box='0 0 0 9'/>", "needs a box"},
        {"\n<g>\n<rect></g>", "line 3"},
        {"<xi:include href='gone.svg'/>", "gone.svg"},
        {picture("a.png", "<rect fill='url(#gone)'/>"), "nothing has the id \"gone\""},
        {picture("a.png", "<circle cx='90' r='4'/>"), "draws nothing inside its box"},
        {picture("../a.png"), "not a plain file name"},
        {picture("sharp/a.png"), "not a plain file name"},
        {picture("sharp"), "not a plain file name"},
        {picture("a.png") + picture("a.png"), "duplicate name \"a.png\""},
        {picture("good.png"), "duplicate name \"good.png\""},
        {picture("font.ttf"), "duplicate name \"font.ttf\""},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content);
        // Overwrites the same file for each case, so only one broken sheet exists at a time.
        drawing("pictures/wrong.svg", content);
        expectProblem("wrong.svg", reason);
        expectProblem("wrong.svg", reason);  // a failure is never taken for up to date
        EXPECT_TRUE(exists(output("good.png")));
    }
}

TEST_F(SheetTest, RebuildsOnlyWhatAChangeReaches) {
    drawing("house/shapes.svg", "<rect id='dot' width='4' height='4' fill='red'/>");
    const std::string user = "<xi:include href='../house/shapes.svg'/>" + picture("user.png", "<use href='#dot'/>");
    drawing("pictures/view.svg", user + picture("other.png"));
    EXPECT_THAT(built(), ElementsAre("other.png", Sizes, "user.png"));
    // Nothing has changed since the last build, so nothing is made.
    EXPECT_THAT(built(), IsEmpty());

    drawing("house/shapes.svg", "<rect id='dot' width='4' height='4' fill='blue'/>");
    // The sheet's other picture does not use the included shape and is left alone, and the sizes
    // file is too, since the size is the same.
    EXPECT_THAT(built(), ElementsAre("user.png"));
    EXPECT_EQ(Bitmap::load(output("user.png")).pixel(0, 0), BluePixel);

    drawing("pictures/view.svg",
            user + "<g data-picture='other.png' data-box='0 0 8 4'><rect width='4' height='4'/></g>");
    // A wider box changes the size, so the sizes file follows; "user.png" in the same sheet does
    // not.
    EXPECT_THAT(built(), ElementsAre("other.png", Sizes));

    remove(output("user.png"));
    EXPECT_THAT(built(), ElementsAre("user.png"));

    const velkit::TemporaryFolder elsewhere;
    std::filesystem::copy(root, elsewhere.path(), std::filesystem::copy_options::recursive);
    root = elsewhere.path();
    // The whole tree with its outputs is still up to date at another path, so the build's records
    // must not hold absolute paths.
    EXPECT_THAT(built(), IsEmpty());
}

TEST_F(SheetTest, RemovesOnlyItsOwnOutputsAndOnlyWhenTheirSourceIsGone) {
    drawing("pictures/view.svg", picture("kept.png") + picture("dropped.png"));
    built();
    writeFile(output("stranger"), "");

    drawing("pictures/view.svg", "<broken");
    build();
    // A sheet that cannot be read does not tell which pictures it has lost, so its old outputs
    // stay.
    EXPECT_TRUE(exists(output("dropped.png")));

    drawing("pictures/view.svg", picture("kept.png"));
    // The kept picture is not made again; only the list of sizes loses an entry.
    EXPECT_THAT(built(), ElementsAre(Sizes));
    EXPECT_FALSE(exists(output("dropped.png")));
    // The build did not make "stranger", so it must not delete it.
    EXPECT_TRUE(exists(output("kept.png")) && exists(output("stranger")));
}

}  // namespace
}  // namespace workshop
