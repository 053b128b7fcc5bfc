// Holds the built sheets to what the game relies on. It reads only files, so that it shares no mistake with
// the builder.

#include "assets/pipeline/Sources.h"
#include "base/Json.h"
#include "support/base/Folders.h"

#include <gmock/gmock.h>

#include <array>

namespace mw::tools {
namespace {

// One scale at which sheets are built. `mostOverhang` is how many pixels a frame's window may
// reach past the end of its source picture at that scale.
struct Variant {
    const char* suffix;
    int factor;
    int mostOverhang;
};
// The limits follow from rounding: a window that ends at 88 on a source of 81 overhangs by 7, by
// 44 - 41 = 3 at half that size, and by 22 - 20 = 2 at a quarter. The base must stay first and the
// largest last, since the fixture takes them by `front()` and `back()`.
constexpr std::array<Variant, 3> kVariants{{{"", 1, 2}, {"-ipad", 2, 3}, {"-ipadhd", 4, 7}}};

/// The keys of a frame record along one axis.
struct Axis {
    const char* position;
    const char* length;
    const char* offset;
    const char* source;
    // Unlike the others, a key of the sheet and not of a frame.
    const char* content;
};
constexpr std::array<Axis, 2> kAxes{{{"x", "width", "sourceX", "sourceWidth", "sheetContentWidth"},
                                     {"y", "height", "sourceY", "sourceHeight", "sheetContentHeight"}}};

Json catalogue() {
    return Json::parse(readSource(test::sourceFolder() / "content/art/sheet-layout.json"));
}

std::vector<std::string> namesIn(const Json& sheets) {
    std::vector<std::string> names;
    for (const auto& [name, sheet] : sheets.items())
        names.push_back(name);
    return names;
}

std::vector<std::string> sheetNames() {
    return namesIn(catalogue());
}

// GoogleTest takes only letters, digits and underscores in a test's name, so "Character/Body"
// becomes "Character_Body". The parameter itself keeps its slash, which the paths need.
std::string testName(const ::testing::TestParamInfo<std::string>& sheet) {
    std::string name = sheet.param;
    std::ranges::replace(name, '/', '_');
    return name;
}

// Throws when the key is missing, so an absent field fails the test and doesn't pass for zero.
int number(const Json& record, const char* key) {
    return record.at(key).get<int>();
}

// Loads the catalogue entry and the descriptors at the base and largest scales for one sheet. The
// base is checked against the catalogue and for its packing, and the other scales are then checked
// against the base.
class ShippedSheet : public ::testing::TestWithParam<std::string> {
protected:
    static std::string file(const Variant& variant, const std::string& extension) {
        return readSource(test::buildFolder() / "resources/assets" /
                          (GetParam() + "-sheet" + variant.suffix + extension));
    }

    // A PNG gives its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first. Only the lower two of each are read, which is enough up to 65535.
    static int pngLength(const std::string& png, std::size_t axis) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(png.at(at + 4 * axis)); };
        return byte(18) << 8 | byte(19);
    }

    // The map sorts the catalogue's frames by name, and the built frames must come in that same
    // order, whatever the order in the catalogue.
    void expectCatalogued() const {
        std::map<std::string, Json> listed;
        for (const Json& frame : layout["frames"])
            listed[frame["name"]] = frame;
        // The loop below walks the frames by position, so it may only start when the counts agree.
        ASSERT_EQ(frames.size(), listed.size());
        ASSERT_EQ(base["frameIndex"].size(), listed.size());

        std::size_t index = 0;
        for (const auto& [name, wanted] : listed) {
            // `index` moves on here, so below this line it is the one-based number that the
            // descriptor uses, and `index - 1` is the place in the array.
            const Json& frame = frames[index++];
            EXPECT_EQ(base["frameIndex"].at(name), index) << name;
            EXPECT_EQ(Json({frame["width"], frame["height"]}), wanted["size"]) << name;
            // A frame with no source picture has only its position and size; one with a source has
            // the offset and size of that as well, which makes eight keys.
            EXPECT_EQ(frame.size(), wanted["source"].is_null() ? 4U : 8U) << name;
            if (frame.contains("sourceX")) {
                EXPECT_EQ(Json({frame["sourceWidth"], frame["sourceHeight"]}), wanted["source"]) << name;
            }
            if (wanted.contains("source-ipadhd")) {
                const Json& large = largest["sheet"]["frames"].at(index - 1);
                EXPECT_EQ(Json({large["sourceWidth"], large["sourceHeight"]}), wanted["source-ipadhd"])
                    << name;
            }
        }
    }

    void expectPacked() const {
        const bool isTiled = GetParam().find("Tile") != std::string::npos;
        const int border = isTiled ? 4 : 2;
        const int spacing = isTiled ? 6 : 2;
        for (std::size_t index = 0; index < frames.size(); ++index) {
            const Json& frame = frames[index];
            for (const Axis& axis : kAxes) {
                EXPECT_GE(number(frame, axis.position), border) << frame;
                EXPECT_LE(number(frame, axis.position) + number(frame, axis.length) + border,
                          number(base["sheet"], axis.content))
                    << frame;
                // An untrimmed frame has no offset, and it then counts as 0.
                for (const char* key : {axis.position, axis.length, axis.offset})
                    EXPECT_EQ(frame.value(key, 0) % 2, 0) << frame;
            }
            // True when the first frame ends, with the spacing added, before the second starts on
            // at least one axis. With a spacing of 2, a frame at 2 that is 8 wide lets the next
            // start at 12. Two frames are clear of each other when this holds in either order, so
            // each pair needs only one visit.
            const auto precedes = [&](const Json& first, const Json& second) {
                return std::ranges::any_of(kAxes, [&](const Axis& axis) {
                    return number(first, axis.position) + number(first, axis.length) + spacing <=
                           number(second, axis.position);
                });
            };
            for (std::size_t other = 0; other < index; ++other)
                EXPECT_TRUE(precedes(frame, frames[other]) || precedes(frames[other], frame))
                    << frame << frames[other];
        }
    }

    // Positions, sizes and offsets must be exact multiples of the base. Source sizes need not be,
    // because they are rounded down from the largest scale and not multiplied up.
    void expectScaled(const Variant& variant) const {
        SCOPED_TRACE(variant.factor);
        const Json scaled = Json::parse(file(variant, ".json"));
        const std::string png = file(variant, ".png");
        ASSERT_EQ(scaled["frameIndex"], base["frameIndex"]);
        for (std::size_t side = 0; side < kAxes.size(); ++side) {
            const Axis& axis = kAxes[side];
            const int content = layout["size"][side].get<int>() * variant.factor;
            EXPECT_EQ(number(scaled["sheet"], axis.content), content);
            EXPECT_EQ(pngLength(png, side), content);

            for (std::size_t index = 0; index < frames.size(); ++index) {
                const Json& frame = scaled["sheet"]["frames"].at(index);
                for (const char* key : {axis.position, axis.length, axis.offset})
                    EXPECT_EQ(frame.value(key, 0), frames[index].value(key, 0) * variant.factor) << frame;
                if (!frame.contains(axis.source))
                    continue;
                // Adding half the divisor rounds to the nearest, halves upwards. A largest source
                // of 255 gives (255 + 2) / 4 = 64 at base and (255 + 1) / 2 = 128 at double scale;
                // at the largest the divisor is 1 and nothing changes.
                const int divisor = 4 / variant.factor;
                const int largestSource = number(largest["sheet"]["frames"].at(index), axis.source);
                EXPECT_EQ(number(frame, axis.source), (largestSource + divisor / 2) / divisor) << frame;
                EXPECT_GE(number(frame, axis.offset), 0) << frame;
                EXPECT_LE(number(frame, axis.offset) + number(frame, axis.length),
                          number(frame, axis.source) + variant.mostOverhang)
                    << frame;
            }
        }
    }

    const Json layout = catalogue()[GetParam()];
    const Json base = Json::parse(file(kVariants.front(), ".json"));
    const Json largest = Json::parse(file(kVariants.back(), ".json"));
    // Refers into `base`, so it has to be declared after it.
    const Json& frames = base["sheet"]["frames"];
};

TEST_P(ShippedSheet, KeepsTheRulesAtEveryScale) {
    // An ASSERT inside a helper leaves only that helper, so the test is stopped here when the
    // frames don't match the catalogue; the later checks read them by position.
    ASSERT_NO_FATAL_FAILURE(expectCatalogued());
    expectPacked();
    for (const Variant& variant : kVariants)
        expectScaled(variant);
}

/// The canvases whose pictures at the largest scale are a little short of four times the base.
TEST(ShippedSheets, KeepTheLargestCanvasesThatArtIsDrawnOn) {
    // Each array holds a width and height for the base, double and largest scales in turn. The
    // last pair of the first is 255 by 274, where four times 64 by 69 would be 256 by 276.
    for (const auto& [sheet, name, size] :
         {std::tuple{"Character/Body", "base_head_tint", std::array{64, 69, 128, 137, 255, 274}},
          {"Character/ItensIcons", "icon_bottom_capri", std::array{72, 65, 144, 130, 287, 260}},
          {"Character/ItensIcons", "icon_upper_winter", std::array{72, 65, 144, 130, 287, 260}}}) {
        for (std::size_t scale = 0; scale < kVariants.size(); ++scale) {
            const Json descriptor =
                Json::parse(readSource(test::buildFolder() / "resources/assets" /
                                       (sheet + std::string("-sheet") + kVariants[scale].suffix + ".json")));
            const Json& frame =
                descriptor["sheet"]["frames"].at(descriptor["frameIndex"].at(name).get<std::size_t>() - 1);
            EXPECT_EQ(Json({frame["sourceWidth"], frame["sourceHeight"]}),
                      Json({size[2 * scale], size[2 * scale + 1]}))
                << name << kVariants[scale].suffix;
        }
    }
}

/// Every sheet's frames as the game's consumers know them: names in index order, the size at which each is
/// drawn and the untrimmed size of a trimmed one, at base, with the sheet's content size. Where the frames
/// lie is the packer's matter, and is not here; neither are the sizes of the later item icons, which are
/// free.
Json fixedSheets() {
    return Json::parse(readSource(test::sourceFolder() / "tests/tools/assets/sheet-catalogue.json"));
}

std::vector<std::string> fixedSheetNames() {
    return namesIn(fixedSheets());
}

class FixedSheet : public ::testing::TestWithParam<std::string> {};

// An entry holds a name, then perhaps the drawn size, then perhaps the untrimmed size. One with a
// name alone pins only the frame's place in the order.
TEST_P(FixedSheet, HoldsItsFramesInOrderAtTheirSizesAtEveryScale) {
    const Json wanted = fixedSheets()[GetParam()];
    const Json& names = wanted["frames"];
    for (const Variant& variant : kVariants) {
        SCOPED_TRACE(variant.factor);
        const Json descriptor = Json::parse(readSource(test::buildFolder() / "resources/assets" /
                                                       (GetParam() + "-sheet" + variant.suffix + ".json")));
        const Json& sheet = descriptor["sheet"];
        EXPECT_EQ(Json({sheet["sheetContentWidth"], sheet["sheetContentHeight"]}),
                  Json({wanted["content"][0].get<int>() * variant.factor,
                        wanted["content"][1].get<int>() * variant.factor}));
        ASSERT_EQ(sheet["frames"].size(), names.size());
        ASSERT_EQ(descriptor["frameIndex"].size(), names.size());
        for (std::size_t index = 0; index < names.size(); ++index) {
            const Json& entry = names[index];
            const std::string name = entry[0];
            // A missing name reads as 0, which can't match since the numbers start at one.
            EXPECT_EQ(descriptor["frameIndex"].value(name, 0U), index + 1) << name;
            if (entry.size() < 2)
                continue;
            const Json& frame = sheet["frames"][index];
            EXPECT_EQ(
                Json({frame["width"], frame["height"]}),
                Json({entry[1][0].get<int>() * variant.factor, entry[1][1].get<int>() * variant.factor}))
                << name;
            // Source sizes are given at base only; at larger scales they may differ from a plain
            // multiple.
            if (variant.factor != 1)
                continue;
            // An untrimmed frame may also say that it is its own picture.
            const Json source = entry.size() > 2 ? entry[2] : entry[1];
            // For an entry with an untrimmed size the keys are required: without them the frame
            // reads as 0 by 0 and fails.
            if (entry.size() > 2 || frame.contains("sourceWidth")) {
                EXPECT_EQ(Json({frame.value("sourceWidth", 0), frame.value("sourceHeight", 0)}), source)
                    << name;
            }
            if (entry.size() == 2 && frame.contains("sourceX")) {
                EXPECT_EQ(Json({frame["sourceX"], frame["sourceY"]}), Json({0, 0})) << name;
            }
        }
    }
}

// The names are read from the files while tests are registered, so a sheet added to either file
// gets its tests without a change here.
INSTANTIATE_TEST_SUITE_P(Fixed, FixedSheet, ::testing::ValuesIn(fixedSheetNames()), testName);

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedSheet, ::testing::ValuesIn(sheetNames()), testName);

} // namespace
} // namespace mw::tools
