#pragma once

#include "zmlibrary/style/text/Text.h"

namespace mw {
class Engine;
}

namespace mw::zm {

struct BitmapFont;

/// Makes every text of the program: bitmap text where the font has a ".fnt" file, else the platform's own.
class ZMBitmapText {
public:
    explicit ZMBitmapText(Engine& engine) : engine_(engine) {}

    /// Null when the font can't be used; a file that is there but damaged is named on the console.
    /// A font that was loaded from a folder (given with its closing slash) is known by its name from then on.
    std::shared_ptr<const BitmapFont> loadFont(const std::string& name, const std::string& path = {});

    /// A font that once failed to load is not tried again here.
    [[nodiscard]] std::shared_ptr<Text> newText(TextSpec spec);

    /// Whether the font loads and has every character of `text`.
    [[nodiscard]] bool isStringInFont(const std::string& fontName, std::string_view text);

private:
    Engine& engine_;
    std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

} // namespace mw::zm
