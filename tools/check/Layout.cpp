#include "check/Layout.h"

#include "base/Text.h"
#include "engine/system/Files.h"
#include "game/Screens/ContentEntry/BlockLayout.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionStylesheet.h"
#include "zmlibrary/style/text/TextLayout.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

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
/// A reader takes in some 25 units of the column a second, in drags of about 100 units.
constexpr double kReadingSpeed = 25;
/// The first unlock of a day waits until such a reader has scrolled this far, most of a screenful below the
/// picture.
constexpr double kFirstUnlockScroll = 240;
/// Of reading below the unlock before it, the scrolling that a decision does for the reader left out: three
/// drags, wherever the drags begin. The banner before shows for 6 seconds and the header has to show clear
/// for 3 before the next, and two drags and their reading take only some 8.
constexpr double kUnlockSpacing = 300;
/// A decision counts as three drags of reading. When the column stops, the reader has read only the top of
/// the last screenful, and the rest of it, almost three drags more, is still to be read; then one of the
/// options is chosen and confirmed, and the energy flies to pay for it before the column scrolls on. That
/// takes longer than four drags: one more than it counts, for the reader may lose one as the column scrolls
/// by itself and the drags start anew.
constexpr double kDecisionAsReading = 300;
/// A quick reader's decision counts as one drag: she taps an option as soon as both are on screen and Confirm
/// as soon as it has grown, and the energy's flight and the column's scroll to what follows take 2 seconds
/// more, 4 in all.
constexpr double kQuickDecisionAsReading = 100;
/// A spell that the option asks for takes her 4 seconds more to trace.
constexpr double kTraceAsReading = 100;
/// A banner covers the header for 6 seconds, and the next one comes down as soon as it has gone up.
constexpr double kBannerAsReading = 150;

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
        const double furthestScroll = heightWithButtons(block, layout.height) - visibleHeight(screen);
        const double reach =
            (isEntry ? std::max(furthestScroll, 0.0) : furthestScroll) + entry::kTriggerReach;
        if (!layout.triggers.empty() && layout.triggers.back().y > reach)
            report_.add(fmt::format("{}, text ({})", story_.place(block), locale),
                        fmt::format("its last trigger lies {} beyond where the reader can scroll",
                                    std::ceil(layout.triggers.back().y - reach)));
    }

    /// An unlock that opens an option fires as the choice is confirmed, before a word of it is read.
    void checkOpening(Block block, std::string_view locale) {
        if (block.kind != Block::Kind::Option)
            return;
        const game::BlockLayout layout = layoutOf(block, locale, kScreens.front());
        for (const game::BlockLayout::Trigger& trigger : layout.triggers) {
            const std::optional<std::string> lock = lockClearedBy(trigger.action);
            const auto above = [&](const game::BlockLayout::Paragraph& paragraph) {
                return paragraph.y < trigger.y;
            };
            if (lock && std::ranges::none_of(layout.paragraphs, above))
                report_.add(fmt::format("{}, text ({})", story_.place(block), locale),
                            fmt::format("the unlock of {} opens the option, so that its banner comes down as "
                                        "the choice is confirmed: put it after the option's first words",
                                        *lock));
        }
    }

    /// Follows each way down the entry's column, its blocks one below the other as a reading leaves them, and
    /// each at the scroll that the decision before gives it, once for each kind of reader. An unlock that
    /// fires before the reader has scrolled a screenful covers the header as the day opens, and one that
    /// follows another too closely comes down as soon as the banner before has gone, or waits behind it, to
    /// be lost if the reader moves on. For a reader who taps an option as soon as she sees them all, no
    /// unlock above them may still be out of reach, or waiting behind another, when she taps: the tap
    /// scrolls the column on to show Confirm, and the banner would come down on her choice.
    void checkPacing(const game::Entry& day, std::string_view locale, Size screen) {
        for (const Reader reader : {Reader::Careful, Reader::Quick}) {
            std::set<Block> path;
            pace(day.block(), {}, reader, locale, screen, path);
        }
    }

    /// Names each unlock that came too close to the one before it, by the closest it came.
    void reportPacing() {
        for (const auto& [where, gap] : crowdedUnlocks_)
            report_.add(where.place,
                        fmt::format("{} comes only {} of reading below {}, and a reader needs {} "
                                    "between unlocks to see the header clear between their banners",
                                    where.unlock, std::floor(gap), where.previous, kUnlockSpacing));
    }

private:
    enum class Reader {
        /// Scrolls to the end of each block and reads the rest of the last screenful before deciding.
        Careful,
        /// Taps an option as soon as both are on screen.
        Quick,
    };

    /// Where the reader is as a block of a way is laid out below those before it.
    struct Way {
        /// Of the block in the column.
        double top = 0;
        /// The scroll offset as the block is laid out.
        double laidAt = 0;
        /// How far the reader has scrolled by hand until then.
        double read = 0;
        /// Of the last unlock above: how far the reader had read when it fired, and the thing it unlocks.
        std::optional<std::pair<double, std::string>> lastUnlock;
        /// How far the reader has read as the last banner above goes up, after those waiting before it.
        double lastBannerGone = -std::numeric_limits<double>::infinity();
    };

    struct Crowding {
        std::string place;
        std::string unlock;
        std::string previous;
        friend auto operator<=>(const Crowding&, const Crowding&) = default;
    };

    void pace(Block block, Way way, Reader reader, std::string_view locale, Size screen,
              std::set<Block>& path) {
        // A loop is the walk's to name.
        if (!path.insert(block).second)
            return;
        const game::BlockLayout layout = layoutOf(block, locale, screen);
        const double visible = visibleHeight(screen);
        const double bottom = way.top + heightWithButtons(block, layout.height);
        // A decision scrolls the top of the block it shows to the top of the view, or its end to the foot,
        // and the reader reads on by hand from there. The entry is shown at the top.
        const double arrival = std::max(std::min(way.top, bottom - visible), way.laidAt);
        // A quick reader stops where the title of the last option has come on screen, and taps one.
        const std::size_t rows = orders(block);
        const std::optional<double> shown =
            rows > 0 ? std::optional(std::max(
                           scrollShowing(way.top + entry::lastOptionY(layout.height, rows), screen), arrival))
                     : std::nullopt;
        // She reads as she scrolls, a line once it is within reach of the top, but first, at a block that a
        // decision brought up, the lines already there.
        const double unread =
            way.top > 0
                ? std::clamp(std::min(arrival + entry::kTriggerReach, way.top + layout.height) - way.top, 0.0,
                             layout.height)
                : 0;
        const double tapped = way.read + unread + std::max(shown.value_or(arrival) - arrival, 0.0);
        const std::string place = fmt::format("{}, text ({})", story_.place(block), locale);
        const bool quick = reader == Reader::Quick;
        for (const auto& [action, y] : layout.triggers) {
            const std::optional<std::string> lock = lockClearedBy(action);
            if (!lock)
                continue;
            const double at = way.top + y;
            const double scroll = std::max(at - entry::kTriggerReach, way.laidAt);
            const double read = way.read + std::max(scroll - arrival, 0.0);
            if (at <= entry::kTriggerReach)
                report_.add(
                    place,
                    fmt::format("the unlock of {} fires as the day opens, before any scrolling", *lock));
            else if (scroll < kFirstUnlockScroll)
                report_.add(place,
                            fmt::format("the unlock of {} fires after {} of scrolling, and a reader has "
                                        "to scroll {} first, most of a screenful below the picture",
                                        *lock, std::floor(scroll), kFirstUnlockScroll));
            if (!quick && way.lastUnlock && read - way.lastUnlock->first < kUnlockSpacing) {
                const Crowding where{place, "the unlock of " + *lock, "that of " + way.lastUnlock->second};
                const double gap = read - way.lastUnlock->first;
                double& closest = crowdedUnlocks_.try_emplace(where, gap).first->second;
                closest = std::min(closest, gap);
            }
            // Its banner waits for the one before to go up.
            const double came = std::max(read, way.lastBannerGone);
            if (quick && shown && scroll > *shown)
                report_.add(place, fmt::format("the unlock of {} fires only {} below where the options are "
                                               "all on screen, so that its banner comes down with the "
                                               "scroll of a tap on {}",
                                               *lock, std::ceil(scroll - *shown), optionNames(block)));
            else if (quick && shown && came > tapped)
                report_.add(place, fmt::format("the banner of {} waits behind the one of {} until {:.1f} "
                                               "seconds after a reader who reads to the options taps {}",
                                               *lock, way.lastUnlock->second, (came - tapped) / kReadingSpeed,
                                               optionNames(block)));
            way.lastUnlock = {read, *lock};
            way.lastBannerGone = came + kBannerAsReading;
        }
        // The careful reader scrolls to the end of the block before deciding, and the quick one's tap takes
        // the column there.
        const double end = std::max(bottom - visible, arrival);
        const double decided =
            quick ? tapped + kQuickDecisionAsReading : way.read + end - arrival + kDecisionAsReading;
        Way next = way;
        next.top = way.top + entry::decidedHeight(layout.height, rows);
        next.laidAt = end;
        next.read = decided;
        for (const game::Option& option : story_.candidates(block)) {
            Way chosen = next;
            if (quick && option.spell)
                chosen.read += kTraceAsReading;
            pace(option.block(), chosen, reader, locale, screen, path);
        }
        path.erase(block);
    }

    /// "option 51 or 52".
    [[nodiscard]] std::string optionNames(Block block) const {
        std::vector<int> ids;
        for (const game::Option& option : story_.candidates(block))
            ids.push_back(option.id);
        return fmt::format("option {}", fmt::join(ids, " or "));
    }

    /// The least scroll at which a point of the column is on screen, where the column has risen with the
    /// picture as the title slid.
    [[nodiscard]] static double scrollShowing(double y, Size screen) {
        const auto shows = [&](double scroll) {
            return scroll + visibleHeight(screen) - entry::titleSlide(-scroll) / 2 >= y;
        };
        double low = 0;
        double high = std::max(y - visibleHeight(screen), 0.0);
        if (shows(low))
            return low;
        while (high - low > 0.5) {
            const double middle = (low + high) / 2;
            (shows(middle) ? high : low) = middle;
        }
        return high;
    }

    /// The height of the column's view below the picture.
    [[nodiscard]] static double visibleHeight(Size screen) {
        return screen.height - entry::kPictureTop - entry::pictureSize(screen.width).height;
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
            layout.checkOpening(block, locale);
            for (const Size screen : kScreens)
                layout.checkTriggers(block, locale, screen);
        }
    }
    // At the pace of a reader on the phone, whose narrow column the timings were set on.
    for (const game::Entry& day : story.entries)
        for (const std::string_view locale : kLocales)
            layout.checkPacing(day, locale, kScreens.front());
    layout.reportPacing();
}

} // namespace mw::tools
