// The markup of story texts, as the content checker and the entry screen read it.
#include "game/Models/Story/Markup.h"

#include "base/Console.h"

#include <cstdint>
#include <string_view>

// Sends one input through each reader of the markup in turn, feeding what the tokenizer and the
// flag search find to the next step, as malformed pieces may get that far.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mw::game::markup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Static, so it is made once and shared by all inputs of the run.
    static mw::Diagnostics diagnostics;
    for (const Token& token : tokenize(text))
        if (token.type != Token::Type::Text)
            static_cast<void>(getConfigFromToken(token.value));
    for (const std::string_view inside : findFlagTexts(text))
        if (const auto flagText = parseFlagText(inside))
            for (const auto& [condition, wording] : flagText->wordings.pairs)
                static_cast<void>(conditionHolds(condition, 2));
    // Answers by number alone to reach each case: 3 is incrementable, 5 is a plain value, and 4
    // does not exist.
    const mw::game::FlagLookup flags = [](int id) -> std::optional<mw::game::FlagState> {
        return id % 2 ? std::optional(
                            mw::game::FlagState{.incrementable = id % 3 == 0, .value = std::to_string(id)})
                      : std::nullopt;
    };
    static_cast<void>(interpolateFlags(text, flags, diagnostics));
    static_cast<void>(preview(text));
    return 0;
}
