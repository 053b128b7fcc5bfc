/*
 * Draws one saved entry as a button with its icon, ornament, title and a short preview of its
 * text. A touch on it either opens the entry or, once it strays up or down, passes to the list
 * around it. The face is put together from the story database and the translated texts, and its
 * icon shows whether a decision is still open.
 */
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionCell.h"

#include "game/Configs/GameDB.h"
#include "game/Configs/I18nDB.h"
#include "game/Models/Story/Markup.h"
#include "game/Screens/ContentEntrySelection/ContentEntrySelectionStylesheet.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/core/util/TouchHandOff.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/format.h>

namespace mw::game {
namespace {

namespace styles = ContentEntrySelectionStylesheet;
using Params = ContentEntrySelectionCell::Params;

/// Words that would run to a third line are set a little smaller.
std::shared_ptr<Node> newPreview(const zm::ZMStyle& style, const std::string& words) {
    // The text has to be built to learn its height, so each round makes a new one a step smaller.
    // The size is tested after building, so the last may fall just under the limit: from 40 in
    // steps of 3 with a limit of 32, the sizes are 40, 37, 34 and 31. At that point it is returned
    // even if it is still too tall.
    for (zm::TextStyle look = styles::kCellText;; *look.size -= styles::kCellTextSizeStep) {
        auto preview = style.newText({.style = look,
                                      .label = words,
                                      .x = styles::kCellTextX,
                                      .y = styles::kCellTextTop,
                                      .width = styles::kCellTextWidth,
                                      .anchorX = 0,
                                      .anchorY = 0});
        if (preview->height() <= styles::kCellTextHeight || *look.size <= styles::kSmallestCellText)
            return preview;
    }
}

std::shared_ptr<Node> newFace(const zm::StyleServices& services, const GameDB& story, const Params& params) {
    const Entry entry = story.getEntry(params.savedEntry.entryId).value_or(Entry{});
    // An entry that has no options counts as decided, as there is nothing left to choose.
    const bool decided = params.savedEntry.optionOrder || !story.ownsOptions(entry.id);
    const I18nDB texts(services.databases, services.i18n);
    const auto storyText = [&](StoryText type) { return texts.tdb(entry.seasonId, entry.block(), type); };

    auto face = Util::newTintableGroup();
    const zm::Sheet sheet = services.style.getSheet(styles::kSheet);
    face->insert(services.style.newImage({"holder_entry", sheet}));
    // The suffix follows the decision: an image named x becomes x_on while it is open and x_off
    // afterwards. If the sheet has no such picture, the cell goes without an icon.
    if (const auto icon =
            services.sheets.imageFromImageSheet(sheet, entry.image + (decided ? "_off" : "_on")))
        face->insert(icon)->setPosition(styles::kIconPosition);
    face->insert(
        services.style.newImage({params.parity ? "holder_entryornament2" : "holder_entryornament1", sheet}));

    const auto title = face->insert(
        services.style.newText({.style = styles::kCellTitle,
                                .label = fmt::format("{}. {}", entry.day, storyText(StoryText::Title)),
                                .x = styles::kCellTextX,
                                .y = styles::kCellTitleY,
                                .anchorX = 0}));
    // The title is kept to one line by shrinking, while the preview below may wrap.
    Util::shrinkToWidth(*title, styles::kCellTextWidth);
    // The words that the day shows, for the flags as they are saved now.
    face->insert(newPreview(
        services.style, markup::preview(markup::interpolateFlags(storyText(StoryText::Text), story.flags(),
                                                                 services.engine.diagnostics()))));
    return face;
}

/// A touch that is not handed to the list opens the entry, wherever it ends.
bool follow(const zm::StageServices& services, const Params& params, const TouchEvent& event) {
    // The end of a touch is taken as a tap without a look at its position, so a finger that slid
    // off sideways still opens the entry.
    if (event.phase == TouchEvent::Phase::Ended) {
        services.audio.playSound(sounds::Button);
        params.callback();
    } else if (event.phase == TouchEvent::Phase::Moved &&
               std::abs(event.position.y - event.start.y) > styles::kCellTouchSlack) {
        // The distance is taken from the start of the touch, up or down. With a slack of 10,
        // moving from 300 to 289 gives the touch to the list.
        zm::delegateTouchToNewTarget(event, params.scrollPagesTouch);
    }
    // Claims every phase, the first one included, so the cell goes on receiving the touch.
    return true;
}

} // namespace

// Both callbacks keep their own copy of the params, since the argument may be gone when they run.
// The services and the story are held by reference and have to outlive the cell.
ContentEntrySelectionCell::ContentEntrySelectionCell(const zm::SkeletonServices& services,
                                                     const GameDB& story, const Params& params)
    : ButtonSkeleton(services, {.size = styles::kCellSize,
                                .skeleton = zm::simpleButtonSkeleton(
                                    [&services, &story, params] { return newFace(services, story, params); }),
                                .action = {.onEvent = [&services, params](const TouchEvent& event) {
                                    return follow(services, params, event);
                                }}}) {}

} // namespace mw::game
