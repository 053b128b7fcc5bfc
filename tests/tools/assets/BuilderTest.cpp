/*
 * Runs the asset builder on small source trees and checks the files, pixels, counts and complaints
 * that come out. The fixture writes a catalogue with one sheet and one frame into a content
 * folder, and each test changes that content, calls `run()`, and reads the results from a separate
 * resources folder. Since both folders last for the whole test, a second `run()` meets the output
 * of the first, which is what the tests of rebuilding rely on. Problems in a source are listed in
 * the report, while a catalogue that contradicts itself makes `run()` throw.
 */
#include "assets/pipeline/Builder.h"

#include "assets/Steps.h"
#include "assets/data/DatabaseWriter.h"
#include "base/Json.h"
#include "support/base/Folders.h"
#include "support/engine/PngChunk.h"

#include <cairo.h>
#include <gmock/gmock.h>

namespace mw::tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Pixels as cairo holds them in memory: alpha in the top byte, then red, green and blue, with the
// colours multiplied by alpha.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

std::string svg(const std::string& content, const std::string& attributes = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">\n" + content + "</svg>";
}

/// A frame of the 20 by 10 canvas that the fixture's catalogue gives to "gem".
std::string gem(const std::string& content, const std::string& attributes = "") {
    return svg(R"(<symbol id="gem" viewBox="0 0 20 10" )" + attributes + ">" + content + "</symbol>");
}

class AssetBuilder : public ::testing::Test {
protected:
    static constexpr auto kGemSource = "art/assets/Box/Box-sheet/gem.svg";

    // The sheet has no room to spare: 2 + 8 + 2 is its width of 12, and 2 + 6 + 2 its height of
    // 10. The ink is just as large as the frame's 8 by 6 window, so only one position of the
    // window holds it all.
    AssetBuilder() {
        content.write("art/sheet-layout.json", R"({"Box/Box": {"size": [12, 10], "border": 2, "frames": [
            {"name": "gem", "size": [8, 6], "source": [20, 10], "at": [2, 2]}]}})");
        content.write(kGemSource, gem(R"(<rect x="10" y="4" width="8" height="6" fill="red"/>)"));
    }

    // Plans afresh on each call, so files written or removed since the last one are noticed. A
    // test that sets `resources` itself builds into that folder instead of the fixture's.
    BuildReport run(BuildOptions options = {}) {
        if (options.resources.empty())
            options.resources = resources.path();
        return build(planResources(content.path()), options);
    }

    [[nodiscard]] bool has(const fs::path& resource) const { return fs::exists(resources.path() / resource); }

    // The index in a descriptor counts from one, hence the subtraction. A name that isn't in it
    // makes the conversion throw, which fails the test.
    [[nodiscard]] Json frame(const std::string& descriptor, const std::string& name) const {
        const Json json = Json::parse(resources.read(descriptor));
        return json["sheet"]["frames"][json["frameIndex"][name].get<std::size_t>() - 1];
    }

    // A picture that can't be read gives a surface of width 0, so a missing file ends in the
    // exception too, and not in a read through a null pointer. Rows are stepped by the width
    // alone, which holds for cairo's formats of four bytes a pixel.
    [[nodiscard]] std::uint32_t pixel(const fs::path& png, int x, int y) const {
        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> image(
            cairo_image_surface_create_from_png((resources.path() / png).c_str()), cairo_surface_destroy);
        if (x >= cairo_image_surface_get_width(image.get()) ||
            y >= cairo_image_surface_get_height(image.get()))
            throw std::out_of_range(png.string() + " has no such pixel");
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.get()));
        return pixels[y * cairo_image_surface_get_width(image.get()) + x];
    }

    test::ScratchFolder content;
    test::ScratchFolder resources;
};

// The ink starts at 10, 4, so the window does too, and the descriptor at double scale says 20, 8.
// At four times the scale the frame covers 8 to 39 across and 8 to 31 down, which makes 39, 31 its
// last pixel.
TEST_F(AssetBuilder, SlidesTheWindowOverTheInkUnlessItIsPinned) {
    ASSERT_THAT(run().errors, IsEmpty());
    EXPECT_EQ(frame("assets/Box/Box-sheet-ipad.json", "gem"), Json::parse(R"({"x": 4, "y": 4, "width": 16,
        "height": 12, "sourceX": 20, "sourceY": 8, "sourceWidth": 40, "sourceHeight": 20})"));
    EXPECT_EQ(pixel("assets/Box/Box-sheet.png", 2, 2), kRed);
    EXPECT_EQ(pixel("assets/Box/Box-sheet-ipadhd.png", 39, 31), kRed);

    // Pinned at 14, the window ends at 22, two beyond the canvas of 20. At the largest scale it
    // ends at 56 + 32 = 88, and a source width of 81 instead of 80 keeps the overhang there to
    // seven.
    content.write(kGemSource, gem(R"(<rect width="20" height="10" fill="blue"/>)", R"(data-window="14 0")"));
    ASSERT_THAT(run().errors, IsEmpty());
    EXPECT_EQ(frame("assets/Box/Box-sheet.json", "gem")["sourceX"], 14);
    EXPECT_EQ(frame("assets/Box/Box-sheet-ipadhd.json", "gem")["sourceWidth"], 81);
    // The frame starts at 2 in the sheet, so pixel 7 shows canvas column 14 + 5 = 19, the last
    // one, and pixel 8 shows column 20, which doesn't exist.
    EXPECT_EQ(pixel("assets/Box/Box-sheet.png", 7, 2), kBlue);
    EXPECT_EQ(pixel("assets/Box/Box-sheet.png", 8, 2), 0U) << "the overhang lies beyond the canvas";
}

TEST_F(AssetBuilder, TakesTheLargestCanvasFromTheCatalogueWhereItGivesOne) {
    const auto catalogue = [&](const std::string& largest) {
        content.write("art/sheet-layout.json", R"({"Box/Box": {"size": [12, 10], "border": 2, "frames": [
            {"name": "gem", "size": [8, 6], "source": [20, 10], "source-ipadhd": )" +
                                                   largest + R"(, "at": [2, 2]}]}})");
    };
    // The smaller sizes come from the largest, rounded to the nearest: 79 / 4 gives 20 and 79 / 2
    // gives 40, while 38 gives 10 and 19.
    catalogue("[79, 38]");
    ASSERT_THAT(run().errors, IsEmpty());
    for (const auto& [suffix, width, height] :
         {std::tuple{"", 20, 10}, {"-ipad", 40, 19}, {"-ipadhd", 79, 38}}) {
        const Json gem = frame(std::string("assets/Box/Box-sheet") + suffix + ".json", "gem");
        EXPECT_EQ(Json({gem["sourceWidth"], gem["sourceHeight"]}), Json({width, height})) << suffix;
    }

    // Against the shorter canvas, a window that overhangs the base one by 2 overhangs by 9 at the largest
    // scale.
    content.write(kGemSource, gem("", R"(data-window="14 0")"));
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr("data-window must be even and keep")));

    // A quarter of 84 is 21, not the 20 that `source` says. This is a contradiction within the
    // catalogue, so it is thrown and not listed in the report.
    catalogue("[84, 40]");
    EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<SourceError>(HasSubstr(
                                    R"(the source-ipadhd of "gem" doesn't come down to its source)")));
}

// In the first case the frame ends at 4 + 8 = 12, past the 10 where the border starts. In the
// second "jem" ends at 9 + 2 = 11, past 8. In the third "gem" ends at 6 and "jem" starts at 7, a
// gap of 1 where the border asks for 2.
TEST_F(AssetBuilder, NamesTheFrameThatAFixedSheetHasNoRoomFor) {
    const struct {
        std::string frames;
        std::string complaint;
    } cases[] = {
        {R"({"name": "gem", "size": [8, 6], "at": [4, 2]})",
         R"(Box/Box: "gem" lies outside the sheet's border)"},
        {R"({"name": "gem", "size": [8, 6], "at": [2, 2]}, {"name": "jem", "size": [2, 2], "at": [2, 9]})",
         R"(Box/Box: "jem" lies outside)"},
        {R"({"name": "gem", "size": [4, 6], "at": [2, 2]}, {"name": "jem", "size": [2, 2], "at": [7, 2]})",
         R"(Box/Box: "gem" and "jem" are nearer each other than the border)"},
    };
    for (const auto& [frames, complaint] : cases) {
        content.write("art/sheet-layout.json",
                      R"({"Box/Box": {"size": [12, 10], "border": 2, "frames": [)" + frames + "]}}");
        EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<SourceError>(HasSubstr(complaint))) << frames;
    }
}

// The catalogue has no entry for this sheet, so the builder chooses where its frames go, and the
// test has to read each position from the descriptor. The canvas of "a" is 7 wide and its frame
// comes out 8 wide; `data-name` takes the place of the id, as "2b" shows.
TEST_F(AssetBuilder, PacksOtherSheetsAndExtendsTheEdgesOfTheirFrames) {
    content.write("art/assets/Tiles-sheet/tiles.svg",
                  svg(R"(<symbol id="a" viewBox="5 5 7 8"><rect width="99" height="99" fill="red"/></symbol>
                         <symbol id="b" data-name="2b" viewBox="0 0 8 8" fill="blue"><rect width="8" height="8"/></symbol>)"));
    ASSERT_THAT(run().errors, IsEmpty());
    for (const auto& [name, colour] : {std::pair("a", kRed), std::pair("2b", kBlue)}) {
        const Json tile = frame("assets/Tiles-sheet.json", name);
        EXPECT_EQ(tile["width"], 8);
        const int x = tile["x"];
        const int y = tile["y"];
        // These two pixels lie diagonally just outside the frame, before its first corner and
        // after its last, so they have the frame's colour only if its edges were extended both
        // ways.
        EXPECT_EQ(pixel("assets/Tiles-sheet.png", x - 1, y - 1), colour);
        EXPECT_EQ(pixel("assets/Tiles-sheet.png", x + 8, y + 8), colour);
    }
}

// Each symbol becomes an image named after its id, and the file that holds them gives none of its
// own. A file whose name starts with an underscore gives none either.
TEST_F(AssetBuilder, WritesLooseImagesInTheFormatAndScalesThatTheyAskFor) {
    content.write("art/assets/_parts.svg", svg(""));
    content.write("art/assets/street.svg", svg(R"(<symbol id="day" data-format="jpg" viewBox="0 0 6 4"/>
        <symbol id="spark" data-scales="1" viewBox="0 0 6 4"/>
        <symbol id="dusk" data-compression="none" data-scales="1" viewBox="0 0 3 2">
          <rect width="3" height="1" fill="#ff8000" fill-opacity="0.5"/></symbol>)"));
    ASSERT_THAT(run().errors, IsEmpty());
    // A JPEG file opens with these two bytes.
    EXPECT_TRUE(resources.read("assets/day-ipadhd.jpg").starts_with("\xff\xd8"));
    // Rows stored as they are, unfiltered, of straight red, green, blue and alpha, which reading only
    // copies; the same picture as any other PNG.
    const std::optional<std::string> dusk = test::storedRows(resources.read("assets/dusk.png"));
    ASSERT_TRUE(dusk) << "not stored in one chunk";
    // Two rows, each of one filter byte and three pixels of four bytes: 26 in all, with the filter
    // bytes at 0 and 13.
    ASSERT_EQ(dusk->size(), 2 * (1 + 3 * 4));
    for (const std::size_t row : {0, 13})
        EXPECT_EQ((*dusk)[row], '\0') << "a filter on the row at " << row;
    const auto channel = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>((*dusk)[at]));
    };
    // The first pixel of the half-opaque orange row. Red stays at 255 because the colours are
    // stored straight; multiplied by alpha it would be about 128. Green and alpha may be off by
    // one through rounding.
    EXPECT_EQ(channel(1), 255);
    EXPECT_NEAR(channel(2), 128, 1);
    EXPECT_EQ(channel(3), 0);
    EXPECT_NEAR(channel(4), 128, 1);
    EXPECT_EQ(dusk->substr(14, 4), std::string(4, '\0')) << "the second row is clear";
    // Reads the same file through cairo, so the stored form is also shown to be a PNG that an
    // ordinary reader takes.
    EXPECT_EQ(pixel("assets/dusk.png", 2, 0) >> 24, static_cast<std::uint32_t>(channel(4)));
    EXPECT_FALSE(test::storedRows(resources.read("assets/spark.png"))) << "others stay compressed";
    EXPECT_EQ(pixel("assets/spark.png", 5, 3), 0U);
    for (const auto* unwanted : {"assets/spark-ipad.png", "assets/street.png", "assets/_parts.png"})
        EXPECT_FALSE(has(unwanted)) << unwanted;
}

// The three things built are the sheet, the picture "dot" and the help page; all the scales of one
// picture count as one. "all.svg" includes itself, which must neither hang the build nor fail it.
TEST_F(AssetBuilder, RebuildsOnlyWhatChangedAndRemovesWhatIsGone) {
    const auto share = [&](const std::string& colour) {
        content.write("art/shared/dot.svg",
                      svg(R"(<rect id="dot" width="4" height="4" fill=")" + colour + "\"/>"));
    };
    share("red");
    content.write("art/shared/all.svg", svg(R"(<include href="dot.svg"/><include href="all.svg"/>)"));
    content.write("art/dot.svg",
                  svg(R"(<include href="shared/all.svg"/><use href="#dot"/>)", R"(viewBox="0 0 4 4")"));
    content.write("pages/help.html", "Help");
    EXPECT_EQ(run().built, 3);
    EXPECT_EQ(run().unchanged, 3);

    // The changed file is two includes away from "dot.svg", so the rebuild depends on includes
    // being followed all the way down.
    share("blue");
    EXPECT_EQ(run().built, 1);
    EXPECT_EQ(pixel("dot.png", 1, 1), kBlue);

    // One missing scale is enough to have its picture built again, although no source changed. A
    // page whose source has gone takes its output with it.
    fs::remove(resources.path() / "dot-ipad.png");
    fs::remove(content.path() / "pages/help.html");
    EXPECT_EQ(run().built, 1);
    EXPECT_TRUE(has("dot-ipad.png"));
    EXPECT_FALSE(has("help.html"));
}

// Both sheets are described in one catalogue file, so a builder that watched the file as a whole
// would rebuild "Box/Box" as well. Each sheet has to depend on its own entry only.
TEST_F(AssetBuilder, RebuildsOnlyTheSheetWhoseEntryInTheCatalogueChanged) {
    const auto catalogue = [&](int ringWidth) {
        content.write("art/sheet-layout.json", R"({"Box/Box": {"size": [12, 10], "border": 2, "frames": [
            {"name": "gem", "size": [8, 6], "source": [20, 10], "at": [2, 2]}]},
            "Box/Ring": {"size": [)" + std::to_string(ringWidth) +
                                                   R"(, 10], "border": 2, "frames": [
            {"name": "gem", "size": [8, 6], "source": [20, 10], "at": [2, 2]}]}})");
    };
    content.write("art/assets/Box/Ring-sheet/gem.svg", content.read(kGemSource));
    catalogue(12);
    const test::ScratchFolder cache;
    EXPECT_EQ(run({.cache = cache.path()}).built, 2);

    catalogue(14);
    const BuildReport grown = run({.cache = cache.path()});
    EXPECT_EQ(grown.built, 1);
    EXPECT_EQ(grown.unchanged, 1);
    EXPECT_EQ(Json::parse(resources.read("assets/Box/Ring-sheet.json"))["sheet"]["sheetContentWidth"], 14);

    // Going back to an earlier width brings back inputs that the cache has already seen, so the
    // sheet is fetched and not built.
    catalogue(12);
    const BuildReport restored = run({.cache = cache.path()});
    EXPECT_EQ(restored.fromCache, 1);
    EXPECT_EQ(restored.unchanged, 1);
    EXPECT_EQ(Json::parse(resources.read("assets/Box/Ring-sheet.json"))["sheet"]["sheetContentWidth"], 12);
}

// A part may match a folder or the end of a file name. The full run afterwards builds only the
// sheet and finds the other two unchanged, so a partial run must record what it made.
TEST_F(AssetBuilder, BuildsOnlyWhatHasOneOfThePartsItIsGivenInItsPath) {
    content.write("pages/help.html", "Help");
    content.write("data/a.json", "[1]");
    const BuildReport some = run({.only = {"pages/", "a.json"}});
    EXPECT_EQ(some.built, 2);
    EXPECT_TRUE(has("help.html"));
    EXPECT_FALSE(has("assets/Box/Box-sheet.png"));

    const BuildReport all = run();
    EXPECT_EQ(all.built, 1);
    EXPECT_EQ(all.unchanged, 2);
}

TEST_F(AssetBuilder, ASharedCacheServesAnotherCheckoutButNotWithFilesMissing) {
    const test::ScratchFolder cache;
    const test::ScratchFolder other;
    // Fills the cache from a build into another folder. The fixture's own folder is still empty,
    // so the next run can get its sheet only from the cache.
    EXPECT_EQ(run({.resources = other.path(), .cache = cache.path()}).built, 1);
    EXPECT_EQ(run({.cache = cache.path()}).fromCache, 1);
    EXPECT_EQ(pixel("assets/Box/Box-sheet.png", 2, 2), kRed);

    // With the output gone the builder has to turn to the cache, whose entry now lacks its
    // pictures but keeps its other files. It must count as no entry at all, or the sheet would
    // come back without its PNG.
    fs::remove_all(resources.path() / "assets");
    for (const auto& file : filesBelow(cache.path())) {
        if (file.extension() == ".png")
            fs::remove(file);
    }
    EXPECT_EQ(run({.cache = cache.path()}).built, 1);
    EXPECT_EQ(pixel("assets/Box/Box-sheet.png", 2, 2), kRed);
}

// The second failing run matters as much as the first: a failure must not be recorded as done, or
// the next run would pass over it. The good source beside the bad one is still built.
TEST_F(AssetBuilder, ABadSourceKeepsItsLastGoodFileAndFailsUntilItIsMended) {
    content.write("data/a.json", "[1]");
    ASSERT_THAT(run().errors, IsEmpty());
    content.write("data/a.json", "[2");
    content.write("data/b.json", "[3]");
    EXPECT_EQ(run().errors.size(), 1U);
    EXPECT_EQ(run().errors.size(), 1U);
    EXPECT_EQ(resources.read("a.json"), "[1]");
    EXPECT_EQ(resources.read("b.json"), "[3]");

    content.write("data/a.json", "[2]");
    // Folders such as "data" and "strings" both write to the top of the resources, so two sources
    // can claim one output. That is an error for "b.json" alone, and the mended "a.json" still
    // goes through.
    content.write("strings/b.json", "[4]");
    EXPECT_THAT(run().errors, ElementsAre(HasSubstr("b.json: made by both")));
    EXPECT_EQ(resources.read("a.json"), "[2]");
}

// The scripts are written in reverse, so only running them by name creates the table before the
// row goes in. The semicolon inside the quotes and the comment after the statement must not break
// the script up wrongly.
TEST_F(AssetBuilder, RunsADatabasesScriptsInOrder) {
    content.write("databases/assets/pets.sqlite/2-rows.sql",
                  "INSERT INTO Pet VALUES ('cat; black'); -- done\n");
    content.write("databases/assets/pets.sqlite/1-schema.sql", "CREATE TABLE Pet (name TEXT UNIQUE);");
    ASSERT_THAT(run().errors, IsEmpty());
    EXPECT_THAT(
        [&] {
            // Inserting the same row again trips the UNIQUE constraint only if the first insert
            // stored this very text.
            DatabaseWriter(resources.path() / "assets/pets.sqlite")
                .run("INSERT INTO Pet VALUES ('cat; black')", "");
        },
        ::testing::ThrowsMessage<SourceError>(HasSubstr("UNIQUE")));
}

TEST_F(AssetBuilder, NamesTheFileAndTheReasonOfABadSource) {
    const std::string tune = "% Heading\n\nX:1\nT:snd\n";
    // The first ink is 9 wide for a window of 8. The second is 8 wide but starts at 1, and windows
    // start at even places: from 0 it would end at 8 and from 2 it would miss the start. The third
    // window ends at 16 + 8 = 24, four past the canvas where two are allowed.
    const struct {
        std::string file;
        std::string text;
        std::string complaint;
    } cases[] = {
        {kGemSource, gem(R"(<rect width="9" height="2"/>)"), "gem.svg: frame \"gem\": its ink"},
        {kGemSource, gem(R"(<rect x="1" width="8" height="2"/>)"), "doesn't fit the 8x6 window"},
        {kGemSource, gem("", R"(data-window="16 0")"), "data-window must be even and keep"},
        {kGemSource, svg(R"(<symbol id="gem" viewBox="0 0 10 20"/>)"), "not the shape of its 20x10 canvas"},
        {"art/assets/Box/Box-sheet/more.svg", gem(""), "more.svg: the frame \"gem\" is already drawn"},
        {"art/assets/Box/Box-sheet/more.svg", svg(R"(<symbol id="jem" viewBox="0 0 2 2"/>)"),
         "the frame \"jem\" has no place in this sheet, whose layout is fixed in"},
        {"art/assets/Box/Box-sheet/more.svg", svg(R"(<symbol id="jem" viewBox="0 0 2 2"/>)"),
         "sheet-layout.json: add it to \"Box/Box\" there, and grow the sheet's \"size\""},
        {"art/a.svg", svg("<g>"), "a.svg:2:"},
        {"art/a.svg", svg(""), "needs a viewBox"},
        {"art/a.svg", svg(R"(<include href="lost.svg"/>)"), "a.svg:2: there is no \"lost.svg\""},
        {"art/a.svg", svg("<g fill=\"url(#gold)\"/>"), "a.svg:2: nothing has the id \"gold\""},
        {"art/a.svg", svg(R"(<g id="x"/><g id="x"/>)"), "the id \"x\" is already used"},
        {"strings/a.json", "{\n\"a\": 1,\n}", "a.json: parse error at line 3"},
        {"databases/a.sqlite/a.sql", "CREATE TABLE A (x);\nINSERT INTO B VALUES (1);",
         "a.sql:2: no such table: B"},
        {"databases/a.sqlite/a.sql", "BEGIN; CREATE TABLE A (x);", "a.sql: leaves a transaction open"},
        {"sounds/a.abc", tune + "%%sound tone gain=0:0,1:1", "a.abc:5: a tone or a voice needs a pitch"},
        {"sounds/a.abc", tune + "%%sound noise gain=0:0,1:0", "a.abc:3: snd is silent"},
        {"sounds/a.abc", tune + "M:3/4\nL:1/4\nK:D\nDEF|GA|Bcd|efg|\n", "a.abc: Warning in line-char 8-"},
    };
    const std::string goodGem = content.read(kGemSource);
    // Each case must give exactly one complaint, so its file is removed before the next. The good
    // frame is written back every time, because some cases overwrite it and the removal then takes
    // it away.
    for (const auto& [file, text, complaint] : cases) {
        content.write(file, text);
        EXPECT_THAT(run().errors, ElementsAre(HasSubstr(complaint)));
        fs::remove(content.path() / file);
        content.write(kGemSource, goodGem);
    }
}

} // namespace
} // namespace mw::tools
