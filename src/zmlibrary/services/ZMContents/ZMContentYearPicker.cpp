/*
 * Builds a popup that asks for a birth year on a snapping wheel and hands the answer to the
 * route's callback. YearWheel lays out its entries once, in its constructor. After that the choice
 * is kept only as the focused index of the snap controller: the arrows move it through step(), and
 * confirm() reads it back through getYear(). The back key subscription is taken in onStart() and
 * given up in finish() or onStop(), whichever comes first.
 */
#include "zmlibrary/services/ZMContents/ZMContentYearPicker.h"

#include "engine/render/Textures.h"
#include "engine/time/WallClock.h"
#include "zmlibrary/services/links/ZMLegalLinks.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/style/ZMStyle.h"

#include <ctime>

namespace mw::zm {
namespace {

// How far back the wheel reaches. Both ends are shown, so it holds 101 years and the placeholder:
// 102 entries, with indexes 0 to 101.
constexpr int kYearsShown = 100;
constexpr Vec2 kEntrySize{80, 24};

/// A clock that reads no calendar time has lost it, and stands where a clock that lost its time does: in the
/// year of the epoch.
int localYear(WallTime now) {
    constexpr int kEpochYear = 1970;
    const auto instant = calendarSeconds(now);
    std::tm date{};
    // The local calendar counts, so around New Year the answer follows the device's time zone.
    // With the fallback the wheel runs from 1870 to 1970.
    if (!instant || !localtime_r(&*instant, &date))
        return kEpochYear;
    // tm_year counts from 1900: 124 stands for 2024.
    return date.tm_year + 1900;
}

} // namespace

YearWheel::YearWheel(const StyleServices& services, const YearPickerStylesheet& stylesheet, int currentYear,
                     int targetAge)
    : ZMGameObject(services) {
    const YearPickerStylesheet::Wheel& wheel = stylesheet.scrollPicker;
    // The placeholder's index. A target age of 15 gives 85, and clamping keeps the difference
    // within 0 to 100, so a negative age or one over 100 cannot wrap in the unsigned cast.
    const auto placeholder = static_cast<std::size_t>(kYearsShown - std::clamp(targetAge, 0, kYearsShown));
    insert(services.style.newImage(wheel.background));

    const auto window = add<Group>();
    // Without a mask image the wheel still works, only unclipped.
    if (const auto mask = services.engine.textures().loadMask(wheel.mask)) {
        window->setMask(*mask);
        window->maskPlacement().masksTouches = false;
    }
    scroller_ = gameObject_insert(
        window->add<Scroller>(services, services.audio,
                              LineMosaic::Config{.scrollableCoord = Axis::Y,
                                                 .maxLimitedSize = wheel.maxLimitedSize,
                                                 .minScrollableSize = wheel.minScrollableSize,
                                                 .maxScrollableSize = wheel.maxScrollableSize},
                              LineMosaicSnapScroll::Config{.scrollSize = wheel.scrollSize,
                                                           .focusedIndex = placeholder,
                                                           .touchAreaOffset = wheel.touchAreaOffset}));
    scroller_->setX(-wheel.maxLimitedSize / 2);
    insert(services.style.newImage(wheel.top));

    // Entries after the placeholder are shifted back by one, so that it takes no year away. With
    // 2024 and a target age of 15, index 84 is 2008, 85 is the placeholder, 86 is 2009 and 101 is
    // 2024.
    for (std::size_t index = 0; index <= kYearsShown + 1; ++index) {
        const int year = currentYear - kYearsShown + static_cast<int>(index) - (index > placeholder ? 1 : 0);
        auto entry = std::make_shared<Entry>();
        entry->scrollSize = kEntrySize;
        entry->year = index == placeholder ? std::nullopt : std::optional(year);
        // The builder is kept in the entry and may run after this constructor has returned, so the
        // text style, year and offset are copied. The year is captured rather than the entry,
        // which would otherwise own itself through its own function. The style service is held by
        // reference and must outlive the wheel.
        entry->build = [&style = services.style, years = stylesheet.years, year = entry->year,
                        offset = wheel.cellTextOffset] {
            auto cell = std::make_shared<Group>();
            cell->insert(style.newText({.style = years,
                                        .label = year ? std::to_string(*year) : std::string(kPlaceholder),
                                        .x = offset.x,
                                        .y = offset.y,
                                        .align = Align::Center}));
            return cell;
        };
        scroller_->model().insertBuilder(std::move(entry));
    }
    // This has to wait until the entries are in the model, since the position is looked up from
    // the placeholder's own entry.
    LineMosaicSnapScroll& controller = scroller_->controller();
    controller.setScrollPosition(controller.getPositionOfBuilderInModel(placeholder).scrollCoord);
}

// The cast relies on the constructor putting nothing but Entry objects into the model. An index
// outside the model makes at() throw.
std::optional<int> YearWheel::getYear() const {
    const auto& builders = scroller_->model().builders();
    return static_cast<const Entry&>(*builders.at(scroller_->controller().getFocusedIndex())).year;
}

// The index is made signed before adding, so that a step of -1 from entry 0 gives -1 and not a
// huge unsigned number. Keeping it within the wheel is left to focusOnItem().
void YearWheel::step(int entries) {
    LineMosaicSnapScroll& controller = scroller_->controller();
    controller.focusOnItem(static_cast<std::ptrdiff_t>(controller.getFocusedIndex()) + entries);
}

// The route is moved into the base, so later code reads its configuration through route(). An
// empty buttonSound_ means that the stylesheet names no sound.
ZMContentYearPicker::ZMContentYearPicker(const LibraryServices& services, ZMContentStack& stack, Route route,
                                         const YearPickerStylesheet& stylesheet)
    : PagePopup(services, stack, std::move(route), stylesheet),
      buttonSound_(stylesheet.sound ? stylesheet.sound->button : "") {
    addWheel(stylesheet);
    addTitle(stylesheet, "ZMContentYearPicker Title");
    addText(stylesheet.subtitle, services.i18n.t("ZMContentYearPicker Subtitle"), stylesheet.subtitlePosition,
            stylesheet.subtitleWidth);

    // This local hides the method of the same name, which is why the button's action has to say
    // this->confirm().
    const BoxButton& confirm = stylesheet.confirm;
    boxGroup()
        .insert(std::make_shared<ButtonOld>(
            services, ButtonOld::Config{.style = confirm.style,
                                        .label = services.i18n.t("ZMContentYearPicker Confirm"),
                                        .action = {.onReleaseInBounds = [this] { this->confirm(); }}}))
        ->setPosition(confirm.position);
    // Two lines that begin together, centred as one.
    const auto links = boxGroup().insert(ZMLegalLinks::newPrivacyPolicyAndTermsOfService(
        services, {.style = stylesheet.externalLink, .buttonSound = buttonSound_, .breakLine = true}));
    // Shifts the group left by its own centre. With bounds from 0 to 120 and a wanted x of 10 it
    // is put at -50, and so spans -50 to 70 around 10.
    links->setPosition(stylesheet.externalLinksPosition - Vec2{links->boundsInParent().center().x, 0});
}

void ZMContentYearPicker::addWheel(const YearPickerStylesheet& stylesheet) {
    // The year is read once here; a picker left open over New Year keeps its list.
    wheel_ = gameObject_insert(boxGroup().add<YearWheel>(services(), stylesheet,
                                                         localYear(services().engine.wallClock().now()),
                                                         route().config<Config>().targetAge));
    wheel_->setPosition(stylesheet.yearPickerPosition);

    // Half the wheel plus half the arrow, so that the arrow sits just past the wheel's edge: 120
    // and 20 give 70. An image of unknown size counts as 0 high, which leaves the arrow centred on
    // the edge.
    const double reach =
        stylesheet.scrollPicker.scrollSize / 2 +
        services()
                .style.getImageSize({stylesheet.arrow.defaultImage, stylesheet.arrow.imageSheet})
                .value_or(Size{})
                .height /
            2;
    // One image serves both arrows: -1 goes to the negative side and steps back an entry, 1 goes
    // to the other side, turned half round, and steps forward.
    for (const int direction : {-1, 1}) {
        const auto arrow = wheel_->insert(newButton({stylesheet.arrow, {0, reach * direction}}, "",
                                                    [this, direction] { wheel_->step(direction); }));
        arrow->setRotation(direction > 0 ? 180 : 0);
    }
}

// Does nothing while the placeholder is in focus, so the popup stays until a year is chosen. The
// callback is optional; without one the picker just closes.
void ZMContentYearPicker::confirm() {
    const std::optional<int> year = wheel_->getYear();
    if (!year)
        return;
    if (!buttonSound_.empty())
        services().audio.playSound(buttonSound_);
    if (const auto& onConfirm = route().config<Config>().onConfirm)
        onConfirm(*year);
    finish();
}

// Gives up the exit prompt before the base starts to close the popup, so the back key no longer
// offers it meanwhile.
void ZMContentYearPicker::finish(std::function<void()> callback, bool keepSoundAlive) {
    confirmExit_.reset();
    PagePopup::finish(std::move(callback), keepSoundAlive);
}

void ZMContentYearPicker::onStart() {
    PagePopup::onStart();
    confirmExit_ = services().backKey.addConfirmExit();
}

// Covers a picker that is stopped without finish(); after finish() the subscription is already
// empty.
void ZMContentYearPicker::onStop() {
    confirmExit_.reset();
    PagePopup::onStop();
}

} // namespace mw::zm
