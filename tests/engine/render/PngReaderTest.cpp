// The quick reader must see every PNG exactly as the picture library sees it: it is only ever a faster way to
// the same pixels. So the library's own reading is the oracle, over hand-made files and every shipped
// picture; and the reading in bands must give what the quick reader gives, band by band.

#include "engine/render/PngReader.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Surface.h"
#include "support/base/Folders.h"
#include "support/engine/PngChunk.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <libdeflate.h>

#include <array>
#include <fstream>
#include <random>

namespace mw {
namespace {

namespace fs = std::filesystem;

/// What the picture library reads, alpha premultiplied as the game keeps it; nothing where it can't read the
/// file.
std::optional<Bitmap> libraryReading(const fs::path& file) {
    const Surface decoded(IMG_Load(file.c_str()));
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap = Bitmap::blank({decoded->w, decoded->h});
    copyInto(bitmap, *decoded, 0, 0);
    // IMG_Load gives straight alpha, so without this step a value of 200 at alpha 128, about 100
    // when premultiplied, would count as a difference.
    bitmap.premultiply();
    return bitmap;
}

/// The rows of every band one after another, `rows` a band; nothing where a band can't be read.
std::optional<Bitmap> readInBands(std::span<const std::uint8_t> file, int rows) {
    std::optional<PngBands> bands = PngBands::open(file);
    if (!bands)
        return std::nullopt;
    Bitmap bitmap{bands->size(), {}};
    std::vector<std::uint8_t> band;
    // read has to advance rowsRead or fail, or the loop would not end. It must also replace what
    // band held and stop at the last row: 23 rows in bands of 7 leave 2 for the fourth.
    while (bands->rowsRead() < bitmap.size.height) {
        if (!bands->read(rows, band))
            return std::nullopt;
        bitmap.bytes.insert(bitmap.bytes.end(), band.begin(), band.end());
    }
    return bitmap;
}

// Compares the bands with the quick reader, then Bitmap::load with the library. The second goes
// through load because the quick reader may turn down a file that load must still read. Bands of 1
// put the row above in an earlier band each time, and 7 doesn't divide the recipe's usual 23 rows.
void expectReadAsTheLibraryReadsIt(const fs::path& file, std::initializer_list<int> bandRows = {1, 7}) {
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
    const std::optional<Bitmap> quick = readPlainPng(bytes);
    for (const int rows : bandRows) {
        const std::optional<Bitmap> banded = readInBands(bytes, rows);
        ASSERT_EQ(banded.has_value(), quick.has_value()) << file << " in bands of " << rows;
        if (quick) {
            EXPECT_TRUE(banded->size == quick->size && banded->bytes == quick->bytes)
                << file << " in bands of " << rows;
        }
    }

    const Result<Bitmap> read = Bitmap::load(file);
    const std::optional<Bitmap> wanted = libraryReading(file);
    ASSERT_EQ(static_cast<bool>(read), wanted.has_value()) << file << (read ? "" : ": " + read.error());
    if (wanted) {
        EXPECT_EQ(read->size, wanted->size) << file;
        EXPECT_TRUE(read->bytes == wanted->bytes) << file;
    }
}

// The first five are PNG's own filter numbers and are written into the file as they are;
// kEachInTurn makes png() use y % 5 for row y.
enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth, kEachInTurn };

/// A small PNG written by hand, so that each filter, colour type and damage can be chosen.
struct PngRecipe {
    std::uint8_t colorType = 6;
    std::uint8_t bitDepth = 8;
    std::uint8_t interlace = 0;
    Filter filter = kEachInTurn;
    // Width and height are written to the header as one byte each, so they can't exceed 255.
    int width = 37;
    int height = 23;
    /// The height that the header claims, when it isn't the true one.
    int claimedHeight = 0;
    std::size_t pixelChunks = 1;
    bool transparentColor = false;
    /// A bit of the compressed pixels changed, behind right checksums of the chunks.
    bool changedPixels = false;
    /// 0 stores the rows as they are, as the launch images ship.
    int level = 9;
};

std::uint8_t predict(Filter filter, int left, int above, int aboveLeft) {
    switch (filter) {
    case kSub:
        return static_cast<std::uint8_t>(left);
    case kUp:
        return static_cast<std::uint8_t>(above);
    case kAverage:
        // Added as ints, so 200 and 100 average to 150; a sum wrapped to a byte would give 22.
        return static_cast<std::uint8_t>((left + above) / 2);
    case kPaeth: {
        const int estimate = left + above - aboveLeft;
        const std::array<int, 3> candidates{left, above, aboveLeft};
        int best = 0;
        // The strict comparison settles ties in the order left, above, above left, as PNG
        // requires: left 10, above 25 and above left 20 give an estimate of 15 and distances 5, 10
        // and 5, so left wins.
        for (int index = 1; index < 3; ++index)
            if (std::abs(estimate - candidates[index]) < std::abs(estimate - candidates[best]))
                best = index;
        return static_cast<std::uint8_t>(candidates[best]);
    }
    default:
        return 0;
    }
}

// Makes rows of samples, filters them, compresses them and wraps the result in chunks. The order
// lets changedPixels do its work: the bit is flipped after compression and before the chunks are
// made, so only what lies within the compressed data can tell.
std::string png(const PngRecipe& recipe) {
    const int channels = recipe.colorType == 6 ? 4 : recipe.colorType == 2 ? 3 : 1;
    // Filters look back a whole pixel, so this is their distance to the left: 4 for RGBA at 8
    // bits, 8 at 16. A depth below 8 with one channel would make it 0.
    const int pixelBytes = channels * recipe.bitDepth / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(recipe.width) * pixelBytes;

    // Smooth colours with noise, and alpha from clear to opaque, as drawn art has.
    std::mt19937 random(7);
    std::vector<std::vector<std::uint8_t>> rows(recipe.height, std::vector<std::uint8_t>(rowBytes));
    for (int y = 0; y < recipe.height; ++y)
        for (std::size_t at = 0; at < rowBytes; ++at)
            rows[y][at] = static_cast<std::uint8_t>(3 * y + at + random() % 9);
    // At 8 bits the alphas run through a cycle of five pixels: bytes 3, 7 and 19 are random, 11 is
    // 255 and 15 is 0.
    if (channels == 4)
        for (auto& row : rows)
            for (std::size_t at = 3; at < rowBytes; at += 4)
                row[at] = static_cast<std::uint8_t>(at % 5 == 0 ? 0 : at % 5 == 1 ? 255 : random());

    std::string raw;
    for (int y = 0; y < recipe.height; ++y) {
        const auto filter = static_cast<Filter>(recipe.filter == kEachInTurn ? y % 5 : recipe.filter);
        raw.push_back(static_cast<char>(filter));
        for (std::size_t at = 0; at < rowBytes; ++at) {
            const bool first = at < static_cast<std::size_t>(pixelBytes);
            // Neighbours outside the picture count as 0, and the others are unfiltered samples,
            // which a reader will have restored by then. The difference wraps: 5 - 10 is stored as
            // 251, and adding 10 gives 5 again.
            const int left = first ? 0 : rows[y][at - pixelBytes];
            const int above = y == 0 ? 0 : rows[y - 1][at];
            const int aboveLeft = y == 0 || first ? 0 : rows[y - 1][at - pixelBytes];
            raw.push_back(static_cast<char>(rows[y][at] - predict(filter, left, above, aboveLeft)));
        }
    }
    std::string compressed(raw.size() + 1024, '\0');
    libdeflate_compressor* const compressor = libdeflate_alloc_compressor(recipe.level);
    compressed.resize(
        libdeflate_zlib_compress(compressor, raw.data(), raw.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);
    if (recipe.changedPixels)
        compressed[compressed.size() / 2] ^= 0x10;

    std::string header = test::pngChunk(
        "IHDR", std::string{0, 0, 0, static_cast<char>(recipe.width), 0, 0, 0,
                            static_cast<char>(recipe.claimedHeight ? recipe.claimedHeight : recipe.height),
                            static_cast<char>(recipe.bitDepth), static_cast<char>(recipe.colorType), 0, 0,
                            static_cast<char>(recipe.interlace)});
    // The length 17 is given because the text has a zero byte after the keyword, where a plain C
    // string would end.
    std::string file =
        "\x89PNG\r\n\x1a\n" + header + test::pngChunk("tEXt", std::string("Comment\0hand made", 17));
    if (recipe.transparentColor)
        file += test::pngChunk("tRNS", std::string(6, '\0'));
    // One more than the rounded-down share, so that the step is never 0 and there are no more
    // pieces than asked: 1000 bytes in 5 make four of 201 and one of 196.
    const std::size_t piece = compressed.size() / recipe.pixelChunks + 1;
    for (std::size_t at = 0; at < compressed.size(); at += piece)
        file += test::pngChunk("IDAT", std::string_view(compressed).substr(at, piece));
    return file + test::pngChunk("IEND", "");
}

class PngReaderTest : public testing::Test {
protected:
    fs::path write(std::string_view name, std::string_view bytes) const {
        folder.write(name, bytes);
        return folder.path() / name;
    }

    test::ScratchFolder folder;
};

TEST_F(PngReaderTest, ReadsEveryFilterAndColourTypeAsThePictureLibraryDoes) {
    struct Case {
        const char* name;
        PngRecipe recipe;
        bool quick = true;
    };
    // The case of several stored blocks has 120 rows of 801 bytes, 96,120 in all, more than the
    // 65,535 that one stored block can hold.
    const std::vector<Case> cases{
        {"none", {.filter = kNone}},
        {"sub", {.filter = kSub}},
        {"up", {.filter = kUp}},
        {"average", {.filter = kAverage}},
        {"paeth", {.filter = kPaeth}},
        {"each filter in turn", {}},
        {"rgb", {.colorType = 2}},
        {"one pixel", {.width = 1, .height = 1}},
        {"pixels split among chunks", {.pixelChunks = 5}},
        {"stored, not compressed", {.filter = kNone, .level = 0}},
        {"stored in several blocks", {.filter = kNone, .width = 200, .height = 120, .level = 0}},
        // Forms that the quick reader leaves to the library.
        {"grey", {.colorType = 0}, false},
        {"sixteen bits", {.bitDepth = 16}, false},
        {"interlaced", {.interlace = 1}, false},
        {"a transparent colour", {.colorType = 2, .transparentColor = true}, false},
    };
    for (const auto& [name, recipe, quick] : cases) {
        SCOPED_TRACE(name);
        const std::string bytes = png(recipe);
        const auto* const begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
        // Without this, a quick reader that refused everything would pass, since the comparison
        // below accepts a refusal by both it and the bands.
        EXPECT_EQ(readPlainPng({begin, bytes.size()}).has_value(), quick);
        expectReadAsTheLibraryReadsIt(write("picture.png", bytes));
    }
}

TEST_F(PngReaderTest, ADamagedFileIsRefusedWithItsNameAndNeverMisread) {
    const std::string good = png({});
    const std::size_t pixels = good.find("IDAT") + 4;
    // The 12 bytes cut from the end are the IEND chunk: length, name and checksum, with no data.
    std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"only the signature", good.substr(0, 8)},
        {"cut in the header", good.substr(0, 20)},
        {"cut in the pixels", good.substr(0, pixels + 40)},
        {"without its end", good.substr(0, good.size() - 12)},
        {"a changed pixel byte", good},
        {"a row with no such filter", png({.filter = static_cast<Filter>(5)})},
        {"too few rows", png({.claimedHeight = 40})},
        {"more rows than the header says", png({.claimedHeight = 20})},
        {"a changed bit of the compressed pixels", png({.changedPixels = true})},
        // Stored rows are copied as they lie, so only the checksum and the lengths can tell.
        {"a changed bit of stored pixels", png({.changedPixels = true, .level = 0})},
        {"stored, too few rows", png({.claimedHeight = 40, .level = 0})},
        {"stored, more rows than the header says", png({.claimedHeight = 20, .level = 0})},
    };
    // Changed in the finished file, so the chunk's checksum no longer matches. The index is the
    // place of the changed pixel byte in the list above and must move with it.
    cases[5].second[pixels + 30] ^= 0x10;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const fs::path file = write("damaged.png", bytes);
        expectReadAsTheLibraryReadsIt(file);
        // A successful reading isn't an error here: the comparison above checks load against the
        // library's verdict, so only a refusal is looked at for the file's name.
        if (const Result<Bitmap> read = Bitmap::load(file); !read) {
            EXPECT_THAT(read.error(), testing::HasSubstr("damaged.png"));
        }
    }
}

TEST(ShippedPictures, AreReadAsThePictureLibraryReadsThem) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(test::buildFolder() / "resources")) {
        if (entry.path().extension() == ".png") {
            expectReadAsTheLibraryReadsIt(entry.path(), {64});
            ++pictures;
        }
    }
    // Guards against a resources folder with few or no pictures, where the loop would pass without
    // comparing much.
    EXPECT_GT(pictures, 100);
}

TEST(ShippedPictures, TheLaunchImagesAreStoredSoThatReadingThemIsACopy) {
    // Shown before anything else is ready, under the names that the platforms look for.
    for (const char* name :
         {"Default-568h@2x.png", "Default.png", "Default@2x~iphone.png", "Default~iphone.png",
          "Default-Portrait~ipad.png", "Default-Landscape@2x~ipad.png"}) {
        SCOPED_TRACE(name);
        const fs::path file = test::buildFolder() / "resources" / name;
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        const std::optional<std::string> rows = test::storedRows(bytes);
        ASSERT_TRUE(rows) << "compressed, or its pixels split among chunks";
        const Result<PixelSize> size = Bitmap::measure(file);
        ASSERT_TRUE(size);
        // Three bytes a pixel plus the filter byte: 640 pixels make 1921. With alpha it would be
        // 2561, so the size also tells whether the picture is opaque.
        const auto rowBytes = static_cast<std::size_t>(size->width) * 3 + 1;
        ASSERT_EQ(rows->size(), rowBytes * static_cast<std::size_t>(size->height)) << "not opaque";
        for (std::size_t row = 0; row < rows->size(); row += rowBytes)
            ASSERT_EQ((*rows)[row], '\0') << "a filter on row " << row / rowBytes;
    }
}

} // namespace
} // namespace mw
