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
/// Below the unlock before it: a reader takes some fifteen seconds over this much text, time enough for the
/// banner before to come and go.
constexpr double kUnlockSpacing = 150;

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
        const game::BlockLayout layout = layoutOf(block, locale, screen);
        const double visible = screen.height - entry::kPictureTop - entry::pictureSize(screen.width).height;
        const double furthestScroll = heightWithButtons(block, layout.height) - visible;
        const double reach =
            (isEntry ? std::max(furthestScroll, 0.0) : furthestScroll) + entry::kTriggerReach;
        if (!layout.triggers.empty() && layout.triggers.back().y > reach)
            report_.add(fmt::format("{}, text ({})", story_.place(block), locale),
                        fmt::format("its last trigger lies {} beyond where the reader can scroll",
                                    std::ceil(layout.triggers.back().y - reach)));
    }

    /// Follows each way down the entry's column, its blocks one below the other as a reading leaves them. An
    /// unlock that fires before any scrolling hides the header under its banner as the day opens, and one
    /// that follows another too closely waits behind it, to be lost if the reader moves on first.
    void checkPacing(const game::Entry& day, std::string_view locale, Size screen) {
        std::set<Block> way;
        pace(day.block(), {}, locale, screen, way);
    }

    /// Names each unlock that came too close to the one before it, by the closest it came.
    void reportPacing() {
        for (const auto& [where, gap] : crowdedUnlocks_)
            report_.add(where.place,
                        fmt::format("{} comes only {} below {}, and a reader needs {} between unlocks",
                                    where.unlock, std::floor(gap), where.previous, kUnlockSpacing));
    }

private:
    struct Column {
        double top = 0;
        /// Of the last unlock above, and the thing it unlocks.
        std::optional<std::pair<double, std::string>> lastUnlock;
    };

    struct Crowding {
        std::string place;
        std::string unlock;
        std::string previous;
        friend auto operator<=>(const Crowding&, const Crowding&) = default;
    };

    void pace(Block block, Column column, std::string_view locale, Size screen, std::set<Block>& way) {
        // A loop is the walk's to name.
        if (!way.insert(block).second)
            return;
        const game::BlockLayout layout = layoutOf(block, locale, screen);
        const std::string place = fmt::format("{}, text ({})", story_.place(block), locale);
        for (const auto& [action, y] : layout.triggers) {
            const std::optional<std::string> lock = lockClearedBy(action);
            if (!lock)
                continue;
            const double at = column.top + y;
            if (at <= entry::kTriggerReach)
                report_.add(
                    place,
                    fmt::format("the unlock of {} fires as the day opens, before any scrolling", *lock));
            if (column.lastUnlock && at - column.lastUnlock->first < kUnlockSpacing) {
                const Crowding where{place, "the unlock of " + *lock, "that of " + column.lastUnlock->second};
                const double gap = at - column.lastUnlock->first;
                double& closest = crowdedUnlocks_.try_emplace(where, gap).first->second;
                closest = std::min(closest, gap);
            }
            column.lastUnlock = {at, *lock};
        }
        column.top += entry::decidedHeight(layout.height, orders(block));
        for (const game::Option& option : story_.candidates(block))
            pace(option.block(), column, locale, screen, way);
        way.erase(block);
    }

    [[nodiscard]] game::BlockLayout layoutOf(Block block, std::string_view locale, Size screen) {
        return game::BlockLayout::of(story_.text(block, StoryText::Text, locale),
                                     block.kind == Block::Kind::Entry ? entry::kEntryMarginTop
                                                                      : entry::kMarginTop,
                                     typesetter(screen));
    }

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
        return entry::blockHeight(textHeight, orders(block));
    }

    /// The rows of options below the block.
    [[nodiscard]] std::size_t orders(Block block) const {
        std::set<int> orders;
        for (const game::Option& option : story_.candidates(block))
            orders.insert(option.order);
        return orders.size();
    }

    const Story& story_;
    Files files_;
    Report& report_;
    std::map<std::string, zm::BitmapFont> fonts_;
    std::map<Crowding, double> crowdedUnlocks_;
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
    for (const game::Entry& day : story.entries)
        for (const std::string_view locale : kLocales)
            for (const Size screen : kScreens)
                layout.checkPacing(day, locale, screen);
    layout.reportPacing();
}

} // namespace mw::tools
