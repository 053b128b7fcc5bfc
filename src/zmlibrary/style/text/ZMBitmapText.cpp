#include "zmlibrary/style/text/ZMBitmapText.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/system/Files.h"
#include "zmlibrary/style/text/BitmapText.h"

namespace mw::zm {
namespace {

class OutlineText final : public Text {
public:
    OutlineText(Fonts& fonts, TextSpec spec)
        : Text(std::move(spec.text)),
          fonts_(fonts), style_{spec.font, spec.fontSize.value_or(SystemTextStyle{}.fontSize), spec.width,
                                spec.height, spec.align} {
        layOut();
    }

    [[nodiscard]] std::optional<Bounds> box() const override {
        return Bounds::around({}, material_.texture->size());
    }

private:
    void layOut() override { material_.texture = fonts_.typeset(text(), style_); }
    void draw(Batch& batch, const DrawState& state) const override {
        batch.quad(material_, state, *box(), Batch::kWholeTexture, fillColor());
    }

    Fonts& fonts_;
    SystemTextStyle style_;
};

} // namespace

std::shared_ptr<const BitmapFont> ZMBitmapText::loadFont(const std::string& name, const std::string& path) {
    std::shared_ptr<const BitmapFont>& font = fonts_[name];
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
    return font && text::fromCodePoints(codes) == text &&
           std::all_of(codes.begin(), codes.end(), [&](char32_t code) { return font->glyph(code); });
}

} // namespace mw::zm
