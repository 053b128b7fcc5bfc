#include "check/Layout.h"

#include "base/Text.h"
#include "engine/system/Files.h"
#include "game/Screens/ContentEntry/BlockLayout.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionStylesheet.h"
#include "zmlibrary/style/text/TextLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mw::tools {
namespace {

namespace entry = game::ContentEntryStylesheet;
namespace list = game::ContentEntrySelectionStylesheet;
namespace markup = game::markup;
using game::Block;
using game::StoryText;

/// A phone, whose screen is the narrowest as well as the tallest, and a tablet, whose lines are the longest.
constexpr std::array<Size, 2> kScreens{{{320, 568}, {360, 480}}};
constexpr double kNarrowestScreen = kScreens.front().width;
constexpr double kSmallestText = 14;

enum class Wording { Shortest, Longest };

/// Replaces each flag text by an extreme one of its wordings. A counter's may also come to nothing.
std::string worded(std::string_view source, Wording wanted) {
    std::string result(source);
    for (const std::string_view inside : markup::findFlagTexts(source)) {
        const markup::Config wordings = markup::parseFlagText(inside).valueOr({}).wordings;
        std::string chosen = wordings.find("default").value_or("");
        for (const auto& [key, words] : wordings.pairs)
            if ((words.size() > chosen.size()) == (wanted == Wording::Longest))
                chosen = words;
        result = text::replaced(result, fmt::format("<<{}>>", inside), chosen);
    }
    return result;
}

class LayoutCheck {
public:
    LayoutCheck(const Story& story, const std::filesystem::path& resources, Report& report)
        : story_(story), files_({.resources = resources}), report_(report) {}

    void checkTitle(Block block, std::string_view locale) {
        const std::string title = story_.text(block, StoryText::Title, locale);
        const std::string place = fmt::format("{}, title ({})", story_.place(block), locale);
        const auto fit = [&](const zm::TextStyle& style, const std::string& words, double room,
                             std::string_view where) {
            if (const double over = measure(style, words).width - room; over > 0)
                report_.add(place, fmt::format("is {} too wide for {}", std::ceil(over), where));
        };
        if (block.kind == Block::Kind::Option) {
            fit(entry::kCheckbox, worded(title, Wording::Longest), entry::kOptionTitleRoom, "its button");
        } else {
            fit(entry::kTitle, title, kNarrowestScreen - 2 * entry::kSideMargin, "its page");
            fit(list::kCellTitle, fmt::format("{}. {}", story_.entryOf(block)->day, title),
                list::kCellTextWidth, "the list");
        }
    }

    /// The column is never shorter than while this block is its last.
    void checkTriggers(Block block, std::string_view locale, Size screen) {
        const bool isEntry = block.kind == Block::Kind::Entry;
        const game::BlockLayout layout =
            game::BlockLayout::of(story_.text(block, StoryText::Text, locale),
                                  isEntry ? entry::kEntryMarginTop : entry::kMarginTop, typesetter(screen));
        const double visible = screen.height - entry::kPictureTop - entry::pictureSize(screen.width).height;
        const double furthestScroll = heightWithButtons(block, layout.height) - visible;
        const double reach =
            (isEntry ? std::max(furthestScroll, 0.0) : furthestScroll) + entry::kTriggerReach;
        if (!layout.triggers.empty() && layout.triggers.back().y > reach)
            report_.add(fmt::format("{}, text ({})", story_.place(block), locale),
                        fmt::format("its last trigger lies {} beyond where the reader can scroll",
                                    std::ceil(layout.triggers.back().y - reach)));
    }

private:
    Size measure(const zm::TextStyle& style, std::string_view words, double width = 0) {
        auto font = fonts_.find(style.font);
        if (font == fonts_.end())
            font = fonts_.emplace(style.font, *zm::BitmapFont::parse(read(style.font + ".fnt"))).first;
        return zm::TextLayout(font->second, words, *style.size, width).size;
    }

    [[nodiscard]] std::string read(const std::string& name) const { return files_.read(name).value_or(""); }

    game::BlockLayout::Typesetter typesetter(Size screen) {
        return {
            .interpolateFlags = [](std::string_view run) { return worded(run, Wording::Shortest); },
            .paragraphHeight =
                [this, screen](const std::string& paragraph) {
                    return measure({.font = game::fonts::kLight, .size = kSmallestText}, paragraph,
                                   screen.width - 2 * entry::kSideMargin)
                        .height;
                },
            .drawingHeight = [this](const markup::Drawing& drawing) -> Result<double> {
                const auto sheet =
                    zm::SheetInfo::parse(read(text::replaced(drawing.imageSheet(), ".png", ".json")));
                if (!sheet || !sheet->getFrameIndex(drawing.frames.front()))
                    return Failure{"missing"};
                return zm::imageFromImageSheetSize(*sheet, drawing.frames.front()).height;
            },
        };
    }

    [[nodiscard]] double heightWithButtons(Block block, double textHeight) const {
        std::set<int> orders;
        for (const game::Option& option : story_.candidates(block))
            orders.insert(option.order);
        return entry::blockHeight(textHeight, orders.size());
    }

    const Story& story_;
    Files files_;
    Report& report_;
    std::map<std::string, zm::BitmapFont> fonts_;
};

} // namespace

void checkLayout(const Story& story, const std::filesystem::path& resources, Report& report) {
    LayoutCheck layout(story, resources, report);
    for (const Block block : story.blocks()) {
        for (const std::string_view locale : kLocales) {
            layout.checkTitle(block, locale);
            for (const Size screen : kScreens)
                layout.checkTriggers(block, locale, screen);
        }
    }
}

} // namespace mw::tools
