/*
 * Builds a block from the top down: the text is laid out first, and its height then fixes where
 * the options and buttons stand. The constructor measures and hangs the paragraphs and drawings;
 * afterwards `setOptions` adds the rows with a hidden confirm button, or `addNextButton` adds the
 * way on. The confirm button grows at a selection or is shown outright, and later shrinks or is
 * removed. Whether it exists decides the block's height, so the column must be measured again
 * after it goes.
 */
#include "game/Screens/ContentEntry/EntryBlock.h"

#include "engine/Engine.h"
#include "game/Configs/GameDB.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

#include <fmt/format.h>

namespace mw::game {
namespace {

namespace styles = ContentEntryStylesheet;

// Growing and shrinking share one transition name, since both drive the scale of the same button.
constexpr std::string_view kConfirmScale = "confirmScale";

} // namespace

EntryBlock::EntryBlock(const zm::SkeletonServices& services, const GameDB& story, ScrollView& scrollView,
                       const Config& config)
    : ZMGameObject(services), services_(services), story_(story), scrollView_(scrollView),
      block_(config.block) {
    addText(config);
}

// With a text 100 high and two options, the block is 265.5 high while it has its confirm button
// and 211 once that is gone. Without options it is 165, which includes the room for a next button.
double EntryBlock::blockHeight() const {
    if (options_ && !confirmButton_)
        return styles::decidedHeight(layout_.height, options_->count());
    return styles::blockHeight(layout_.height, options_ ? options_->count() : 0);
}

std::optional<double> EntryBlock::lastOptionY() const {
    // An empty list must stop here: the stylesheet subtracts one from the unsigned count, which
    // would wrap round to a huge number.
    if (!options_ || options_->count() == 0)
        return std::nullopt;
    return styles::lastOptionY(layout_.height, options_->count());
}

// The layout asks back for the height of each paragraph and drawing, so these are made or looked
// up once to be measured and made again to be hung. Faults do not stop the block; what could be
// laid out is shown and the rest is reported with the block's class and id.
void EntryBlock::addText(const Config& config) {
    Diagnostics& diagnostics = services_.engine.diagnostics();
    layout_ = BlockLayout::of(
        config.label, config.marginTop,
        {
            .interpolateFlags =
                [&](std::string_view run) {
                    return markup::interpolateFlags(run, story_.flags(), diagnostics);
                },
            .paragraphHeight = [this](const std::string& words) { return newParagraph(words)->height(); },
            .drawingHeight = [this](const markup::Drawing& drawing) { return drawingHeight(drawing); },
        });

    const auto hang = [this](const std::shared_ptr<Node>& node, double top) {
        // The layout gives top edges, so each node hangs from the middle of its own top.
        insert(node)->setAnchor(0.5, 0);
        node->setY(top);
    };
    for (const auto& [drawing, top] : layout_.pictures)
        hang(newDrawing(drawing), top);
    for (const auto& [words, top] : layout_.paragraphs)
        hang(newParagraph(words), top);
    for (const std::string& fault : layout_.faults)
        diagnostics.reportError(fmt::format("ContentEntry: {} {}: {}", block_.getClass(), block_.id, fault));
}

// Serves both measuring and hanging, so that the heights in the layout match what is shown. A
// screen 320 wide leaves 290 for the words.
std::shared_ptr<Node> EntryBlock::newParagraph(const std::string& words) const {
    return services_.style.newText({.style = storyTextStyle(services_.settings),
                                    .label = words,
                                    .width = services_.screen.screenWidth - 2 * styles::kSideMargin});
}

// Looks up each frame before anything is drawn, because `newDrawing` relies on them; a missing
// sheet fails at the first frame. The height of that first frame stands for the whole drawing, so
// `frames` must not be empty.
Result<double> EntryBlock::drawingHeight(const markup::Drawing& drawing) const {
    const zm::SheetInfoPtr sheet = services_.sheets.scaledImageSheet(drawing.sheetInfo());
    for (const std::string& frame : drawing.frames)
        if (!sheet || !sheet->getFrameIndex(frame))
            return Failure{fmt::format("there is no drawing '{}'", frame)};
    return zm::imageFromImageSheetSize(*sheet, drawing.frames.front()).height;
}

std::shared_ptr<Node> EntryBlock::newDrawing(const markup::Drawing& drawing) const {
    const zm::Sheet sheet = services_.sheets.newImageSheet(drawing.imageSheet(), drawing.sheetInfo());
    // A single frame needs no animation and becomes a plain image; several become a sprite, which
    // has to be started.
    if (drawing.frames.size() == 1)
        return services_.sheets.imageFromImageSheet(sheet, drawing.frames.front());
    auto sprite = services_.sheets.newSprite(
        sheet, {{"idle", zm::frameIndexesFromImageSheetByName(*sheet.info, drawing.frames), drawing.time}});
    sprite->play();
    return sprite;
}

// `options_` must be set before `addConfirmButton`, which counts the rows to find its place.
void EntryBlock::setOptions(std::vector<OptionList::Row> rows, Actions actions) {
    if (options_) {
        options_->gameObject_stop();
        options_->removeSelf();
    }
    options_ = gameObject_insert(
        add<OptionList>(services_, scrollView_, std::move(rows), [this, onSelect = actions.onSelect] {
            // Growing comes first: if the handler showed the button beforehand,
            // `growConfirmButton` would find it visible and skip the animation.
            growConfirmButton();
            onSelect();
        }));
    options_->setY(styles::firstOptionY(layout_.height));
    addConfirmButton(actions);
}

void EntryBlock::addConfirmButton(const Actions& actions) {
    const auto look = [this](const zm::ImageParams& image, std::string_view labelKey,
                             std::function<void()> action) {
        // Captures copies of the image and the action, so that the builder does not depend on
        // references to this call's arguments. The label key is only a view, which holds because
        // both keys are literals.
        return [=, this](ConfirmButton&) {
            return std::make_shared<zm::ButtonBaseSkeleton>(
                services_, labelled(image, styles::kButtonPost, labelKey, styles::kConfirmSize, action));
        };
    };
    removeConfirmButton();
    confirmButton_ = gameObject_insert(add<ConfirmButton>(
        services_, ConfirmButton::Config{
                       .size = styles::kConfirmSize,
                       .stateBuilders = {
                           {Offer::Confirm, look(styles::kButtonConfirm, "EntryConfirm", actions.onConfirm)},
                           {Offer::ChangeDestiny,
                            look(styles::kButtonChangeDestiny, "EntryRedecide", actions.onChangeDestiny)},
                       }}));
    confirmButton_->setY(styles::confirmY(layout_.height, options_->count()));
    confirmButton_->setVisible(false);
}

void EntryBlock::showConfirmButton(Offer offer) {
    // The state is set while the button may still be hidden, so it appears with the right face,
    // and at once rather than growing.
    confirmButton_->setState(offer);
    confirmButton_->setVisible(true);
}

void EntryBlock::growConfirmButton() {
    // Choosing another option must not replay the growth.
    if (confirmButton_->isVisible())
        return;
    confirmButton_->setVisible(true);
    transitionFrom(
        *confirmButton_,
        {.time = 200ms, .xScale = styles::kVanished, .yScale = styles::kVanished, .easing = easing::outBack},
        kConfirmScale);
}

// Clears the member before the node leaves, so `blockHeight` drops the button's room at once.
// Calling it without a button does nothing.
void EntryBlock::removeConfirmButton() {
    if (const auto button = std::exchange(confirmButton_, nullptr))
        button->removeSelf();
}

void EntryBlock::shrinkConfirmButton(std::function<void()> whenGone) {
    // Switched off first, so that a second press during the 300 ms of shrinking cannot confirm
    // again.
    confirmButton_->zmbutton().setActive(false);
    transitionTo(*confirmButton_,
                 {.time = 300ms,
                  .xScale = styles::kVanished,
                  .yScale = styles::kVanished,
                  .easing = easing::inBack,
                  .onComplete =
                      [this, whenGone = std::move(whenGone)] {
                          // Removed before `whenGone` runs, so that a handler that measures the
                          // block gets the height without the button, 54.5 less than before.
                          removeConfirmButton();
                          whenGone();
                      }},
                 kConfirmScale);
}

// Places the button by the text's height alone, so it suits a block without options: below a text
// 100 high its centre is at 144.5.
void EntryBlock::addNextButton(const zm::ImageParams& image, std::string_view labelKey,
                               std::function<void()> action) {
    const auto button = gameObject_insert(add<zm::ButtonSkeleton>(
        services_, labelled(image, styles::kButtonNext, labelKey, styles::kNextSize, std::move(action))));
    button->setY(styles::nextY(layout_.height));
    // A touch that met the button's picture first would rise from there to the scroll view.
    button->zmbutton().touchArea().toFront();
}

zm::ButtonBaseSkeleton::Config EntryBlock::labelled(const zm::ImageParams& image, const zm::TextStyle& style,
                                                    std::string_view labelKey, Size size,
                                                    std::function<void()> action) const {
    // The label may be 15 narrower than the button: 79 on a confirm button, 159 on a next button.
    return {.size = size,
            .skeleton = zm::simpleButtonSkeleton(
                labelledFace(services_.style, {.image = image,
                                               .textStyle = style,
                                               .label = services_.i18n.t(labelKey),
                                               .maxLabelWidth = size.width - styles::kLabelPadding})),
            .action = clickOrScroll(scrollView_, std::move(action))};
}

} // namespace mw::game
