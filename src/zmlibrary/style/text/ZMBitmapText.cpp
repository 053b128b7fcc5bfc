/*
 * Chooses how a text is drawn and keeps the loaded fonts. newText() looks a font up by name, loads
 * it on first use, and makes a BitmapText if there is one, else an OutlineText, which has the
 * platform's fonts render the whole text into one texture. The map fonts_ also holds null entries,
 * which mark names that gave no font.
 */
#include "zmlibrary/style/text/ZMBitmapText.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "zmlibrary/style/text/BitmapText.h"

namespace mw::zm {
namespace {

/// Typeset when first measured or drawn rather than when made, so that a text that nobody shows or places,
/// such as the label of a hidden button, doesn't load the font libraries, which keep 2 MiB from then on.
class OutlineText final : public Text {
public:
    OutlineText(Fonts& fonts, TextSpec spec)
        : Text(std::move(spec.text)),
          fonts_(fonts), style_{spec.font, spec.fontSize.value_or(SystemTextStyle{}.fontSize), spec.width,
                                spec.height, spec.align} {}

    [[nodiscard]] std::optional<Bounds> box() const override { return Bounds::around({}, typeset()->size()); }

private:
    // Drops the texture only; the next box() or draw() makes the new one through typeset().
    void layOut() override { typeset_.reset(); }
    void draw(Batch& batch, const DrawState& state) const override {
        Material material = material_;
        material.texture = typeset();
        batch.quad(material, state, *box(), Batch::kWholeTexture, fillColor());
    }

    const TexturePtr& typeset() const {
        if (!typeset_)
            typeset_ = fonts_.typeset(text(), style_);
        return typeset_;
    }

    Fonts& fonts_;
    SystemTextStyle style_;
    mutable TexturePtr typeset_;
};

} // namespace

std::shared_ptr<const BitmapFont> ZMBitmapText::loadFont(const std::string& name, const std::string& path) {
    // The lookup leaves a null entry when loading fails, and newText() relies on it. A call here
    // tries again as long as the entry is null. Once a font is there, `path` no longer matters.
    std::shared_ptr<const BitmapFont>& font = fonts_[name];
    // A file that doesn't exist is passed over in silence, since such a name simply means a
    // platform font.
    if (!font && engine_.files().exists(path + name + ".fnt")) {
        if (Result<BitmapFont> loaded = BitmapFont::load(engine_, name + ".fnt", path))
            font = std::make_shared<BitmapFont>(*std::move(loaded));
        else
            engine_.console().print("WARNING : ZMBitmapText : loadFont - " + loaded.error());
    }
    return font;
}

std::shared_ptr<Text> ZMBitmapText::newText(TextSpec spec) {
    const auto known = fonts_.find(spec.font);
    if (auto font = known == fonts_.end() ? loadFont(spec.font) : known->second)
        return std::make_shared<BitmapText>(std::move(font), std::move(spec));
    return std::make_shared<OutlineText>(engine_.fonts(), std::move(spec));
}

bool ZMBitmapText::isStringInFont(const std::string& fontName, std::string_view text) {
    const auto font = loadFont(fontName);
    const std::u32string codes = text::toCodePoints(text);
    // Decoding and encoding again must give the same bytes, which rules out malformed text whose
    // replacement character the font might have. An empty text passes if the font loads.
    return font && text::fromCodePoints(codes) == text &&
           std::all_of(codes.begin(), codes.end(), [&](char32_t code) { return font->glyph(code); });
}

} // namespace mw::zm
