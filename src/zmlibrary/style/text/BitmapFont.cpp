/*
 * Reads a bitmap font from its text descriptor and looks up glyphs and kernings in it. load reads
 * the file, has parse build the font, and only then loads a texture for each page, so parse needs
 * no engine. parse makes a Record of each line and lets read store it by its tag; the checks that
 * need the whole file wait until the last line is in. A failure comes back as a Result with its
 * reason, to which load adds the font's path.
 */
#include "zmlibrary/style/text/BitmapFont.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/render/Textures.h"

namespace mw::zm {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr int kMaxPages = 256;

/// A line of the file: a tag and key=value pairs, read up to the first thing that is no pair.
class Record {
public:
    // rest_ must stay declared before tag_, since takeName cuts the tag from it during
    // initialisation. A name must touch its equals sign: "id = 5" ends the record with no id. A
    // repeated key keeps its last value.
    explicit Record(std::string_view line) : rest_(line), tag_(takeName()) {
        for (std::string_view key; !(key = takeName()).empty() && rest_.starts_with('=');) {
            rest_.remove_prefix(1);
            values_[key] = takeValue();
        }
    }

    [[nodiscard]] std::string_view tag() const { return tag_; }
    [[nodiscard]] std::string_view text(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? "" : found->second;
    }
    [[nodiscard]] double number(std::string_view key, double fallback = 0) const {
        return text::toNumber(text(key)).value_or(fallback);
    }
    [[nodiscard]] int whole(std::string_view key) const { return text::toInt(text(key)).value_or(0); }

private:
    std::string_view take(std::size_t count) {
        // A count of npos takes all that is left, which is how a search that finds nothing ends
        // the line.
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeName() {
        take(rest_.find_first_not_of(kBlanks));
        return take(rest_.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_"));
    }

    std::string_view takeValue() {
        // A quoted value may hold blanks: for "a b" the closing quote is at 4, five characters are
        // taken and the middle three are kept. Without a closing quote the value ends at the next
        // blank and keeps its opening quote.
        const std::size_t closing = rest_.starts_with('"') ? rest_.find('"', 1) : std::string_view::npos;
        return closing == std::string_view::npos ? take(rest_.find_first_of(kBlanks))
                                                 : take(closing + 1).substr(1, closing - 1);
    }

    std::string_view rest_;
    std::string_view tag_;
    std::map<std::string_view, std::string_view> values_;
};

std::uint64_t pairKey(char32_t first, char32_t second) {
    // Widened before the shift, as 32 bits have no room for it. The pair 65, 86 gives 65 * 2^32 +
    // 86, so the reverse pair has another key.
    return std::uint64_t{first} << 32 | second;
}

// Serves both info and common lines. What a line leaves out keeps the value set before, so neither
// kind undoes the other.
void readMetrics(BitmapFont& font, const Record& record) {
    font.size = record.number("size", font.size);
    font.base = record.number("base", font.base);
    font.lineHeight = record.number("lineHeight", font.lineHeight);
    font.outline = record.number("outline", font.outline);
    font.lineFillerY = record.number("lineFillerY", font.lineFillerY);
    font.pageSize = {record.number("scaleW", font.pageSize.width),
                     record.number("scaleH", font.pageSize.height)};
}

void read(BitmapFont& font, const Record& record) {
    if (record.tag() == "info" || record.tag() == "common") {
        readMetrics(font, record);
    } else if (const int id = record.whole("id"); record.tag() == "page" && id >= 0 && id < kMaxPages) {
        // Pages may come in any order: page 2 first makes three, and a later page 0 only fills its
        // place. A page whose id is out of range is skipped.
        font.pages.resize(std::max<std::size_t>(font.pages.size(), id + 1));
        font.pages[id].file = record.text("file");
        font.pages[id].size = {record.number("scaleW", 0), record.number("scaleH", 0)};
    } else if (record.tag() == "char") {
        // A negative page wraps to a huge index, which parse then turns down if the glyph has a
        // frame.
        font.chars[id] = {.frame = Bounds::at({record.number("x"), record.number("y")},
                                              {record.number("width"), record.number("height")}),
                          .offset = {record.number("xoffset"), record.number("yoffset")},
                          .xAdvance = record.number("xadvance"),
                          .page = static_cast<std::size_t>(record.whole("page"))};
    } else if (record.tag() == "kerning") {
        font.kernings[pairKey(record.whole("first"), record.whole("second"))] = record.number("amount");
    }
}

} // namespace

Result<BitmapFont> BitmapFont::parse(std::string_view source) {
    BitmapFont font;
    for (const std::string_view line : text::split(source, '\n'))
        read(font, Record(line));

    if (font.chars.empty())
        return Failure{"it has no characters"};
    if (font.base <= 0 || font.pageSize.width <= 0 || font.pageSize.height <= 0)
        return Failure{"it lacks its base or the size of its pages"};
    // A page without a full size of its own takes the font's, which may stand on a later line, so
    // this waits until all are read.
    for (Page& page : font.pages)
        if (page.size.width <= 0 || page.size.height <= 0)
            page.size = font.pageSize;
    // Only a glyph with a frame needs its page to exist.
    for (const auto& [code, glyph] : font.chars)
        if (glyph.hasFrame() && glyph.page >= font.pages.size())
            return Failure{"a character lies on a page that it lacks"};
    return font;
}

Result<BitmapFont> BitmapFont::load(Engine& engine, const std::string& fntFile, const std::string& path) {
    const auto failure = [&](const std::string& reason) {
        return Failure{"Cannot use the font " + path + fntFile + ": " + reason};
    };
    const std::optional<std::string> source = engine.files().read(path + fntFile);
    if (!source)
        return failure("it can't be read");
    Result<BitmapFont> font = parse(*source);
    if (!font)
        return failure(font.error());
    for (Page& page : font->pages) {
        const Result<TexturePtr> texture = engine.textures().load(path + page.file);
        if (!texture)
            return failure(texture.error());
        page.texture = *texture;
    }
    return font;
}

// Null for a character that the font lacks. The pointer leads into chars, so it must not outlive
// the font.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t code) const {
    const auto found = chars.find(code);
    return found == chars.end() ? nullptr : &found->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find(pairKey(first, second));
    return found == kernings.end() ? 0 : found->second;
}

} // namespace mw::zm
