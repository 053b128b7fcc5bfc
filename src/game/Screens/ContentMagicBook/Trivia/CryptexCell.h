#pragma once

#include "game/Screens/ContentMagicBook/Trivia/LineMosaicSnapLoop.h"
#include "zmlibrary/controls/scroll/ScrollPages.h"

namespace mw::zm {
class ZMStyle;
} // namespace mw::zm

namespace mw::game {

/// One wheel of a cryptex, centred on its origin. It starts on a value chosen by chance.
class CryptexCell final : public Group, public zm::ZMGameObject {
public:
    /// `values` is one of the `CryptexDictionaries`.
    CryptexCell(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio,
                std::string_view values);

    /// The one on which the wheel last came to rest.
    [[nodiscard]] char getCurrentValue() const { return values_[strip_->controller().getFocusedIndex()]; }
    void shuffle();

private:
    using Strip = zm::ScrollPages<LineMosaicSnapLoop, LineMosaicLoop>;

    std::string_view values_;
    std::shared_ptr<Strip> strip_;
};

} // namespace mw::game
