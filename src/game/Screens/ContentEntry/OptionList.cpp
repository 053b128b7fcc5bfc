/*
 * Builds a column of option buttons and keeps one of them lit. A tap on a waiting button plays a
 * sound, runs the selection and then tells the owner. Both ways of lighting an option go through
 * one shared index, which also decides where the sparks and the cost position belong. Each button
 * has three looks, and the slots that are filled when a look is built are found again by name when
 * it fades or sparkles.
 */
#include "game/Screens/ContentEntry/OptionList.h"

#include "engine/widgets/ScrollView.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = ContentEntryStylesheet;

constexpr Milliseconds kFrameFadeIn = 1500ms;
constexpr Milliseconds kFrameFadeOut = 200ms;

std::string resource(std::string_view name) {
    return std::string(styles::kFolder).append(name);
}

template <class T = Node>
T* slotOf(const zm::ButtonMultiStateCore& button, std::string_view slot) {
    return button.current<zm::ButtonBaseSkeleton>().skeleton().getObjectFromSlot<T>(slot);
}

} // namespace

zm::ButtonActions clickOrScroll(ScrollView& scrollView, std::function<void()> click) {
    // Only the vertical distance from where the touch began counts. With a slack of 10, a finger
    // that goes from 200 to 211 scrolls, and one that stops at 210 can still click. The cancelled
    // event goes out before the scroll view takes over, so the button drops its press first. Its
    // phase is no longer Moved, so it can't cause a second handover here.
    const auto handOver = [&scrollView](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::Moved &&
            std::abs(event.position.y - event.start.y) > styles::kTouchSlack) {
            event.target->dispatch(event.withPhase(TouchEvent::Phase::Cancelled));
            scrollView.takeFocus(event);
        }
        return true;
    };
    return {.onReleaseInBounds = std::move(click), .onEvent = handOver};
}

OptionList::OptionList(const zm::SkeletonServices& services, ScrollView& scrollView, std::vector<Row> rows,
                       std::function<void()> onTap)
    : ZMGameObject(services), services_(services), scrollView_(scrollView), rows_(std::move(rows)),
      onTap_(std::move(onTap)) {
    // The rows are in their member by now. The buttons' callbacks keep references to its elements,
    // so the vector must not grow, shrink or be reordered afterwards.
    for (std::size_t index = 0; index < rows_.size(); ++index)
        addButton(index);
}

Vec2 OptionList::costPosition() const {
    // Needs a selection: without one, value() throws. The x is the one at which newContent places
    // the butterfly and the cost.
    return buttons_[selected_.value()]->localToContent({styles::kCostX, 0});
}

// Lighting comes first, so the loop compares with the new selection. If row 0 was lit and row 2 is
// chosen, row 0 is dimmed, rows 0 and 1 are active and row 2 is not. An order that no row has
// leaves the selection as it was, and while nothing is selected every button stays active.
void OptionList::select(int order) {
    light(order);
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->zmbutton().setActive(index != selected_);
        if (index != selected_ && buttons_[index]->currentState() == Look::Selected)
            dim(*buttons_[index]);
    }
    sparkle("idle.json");
}

// Unlike select, this switches the other buttons to their disabled look at once, without a fade,
// and starts no sparks.
void OptionList::highlight(int order) {
    light(order);
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        buttons_[index]->zmbutton().setActive(false);
        if (index != selected_)
            buttons_[index]->setState(Look::Disabled);
    }
}

void OptionList::celebrate() {
    // Takes the place of the idle sparks, since both go into the same slot.
    sparkle("confirmed.json");
}

void OptionList::addButton(std::size_t index) {
    Button::Config config{.size = styles::kOptionSize, .initialState = Look::Waiting};
    // Index and look are captured by value, because the loop's own variables are gone once the
    // constructor returns.
    for (const Look look : {Look::Waiting, Look::Selected, Look::Disabled})
        config.stateBuilders[look] = [this, index, look](Button&) { return newLook(index, look); };
    buttons_.push_back(gameObject_insert(add<Button>(services_, std::move(config))));
    // Rows are spaced from the list's origin: with a row height of 100 the buttons lie at 0, 100,
    // 200 and so on.
    buttons_.back()->setY(static_cast<double>(index) * styles::kOptionRow);
}

std::shared_ptr<zm::ButtonBase> OptionList::newLook(std::size_t index, Look look) {
    const Row& row = rows_[index];
    // The selection is made before the owner hears of it, so selected() already gives the new row
    // inside onTap_.
    const auto tapped = [this, &row] {
        services_.audio.playSound(sounds::OptionCheck);
        select(row.option.order);
        onTap_();
    };
    const char* const file = look == Look::Selected   ? "OptionButtonSelected.json"
                             : look == Look::Disabled ? "OptionButtonDisabled.json"
                                                      : "OptionButton.json";
    // These names tie the looks to the code below: dim fades what is in "button_icon" and "frame",
    // and sparkle fills "particle", which starts as an empty group.
    const zm::CustomAttachmentConfigs parts{
        .group = {
            {"button_content", [this, &row, look] { return newContent(row, look); }},
            {"button_icon", [this, &row] { return newIcon(row); }},
            {"frame", [this](zm::ZMSkeleton& owner) { return newFrame(owner); }},
            {"particle", [] { return std::make_shared<Group>(); }},
        }};
    // Only the waiting look gets an action. A tap on a selected or disabled button therefore
    // selects nothing, even while a selected one is still fading out.
    return std::make_shared<zm::ButtonBaseSkeleton>(
        services_,
        zm::ButtonBaseSkeleton::Config{
            .size = styles::kOptionSize,
            .skeleton = {.json = resource(file), .customAttachmentConfigs = parts},
            .action = look == Look::Waiting ? clickOrScroll(scrollView_, tapped) : zm::ButtonActions{},
        });
}

std::shared_ptr<Node> OptionList::newContent(const Row& row, Look look) const {
    auto content = std::make_shared<Group>();
    // The slot sets the alpha of the group that it is given.
    const auto faded = content->add<Group>();
    faded->setAlpha(look == Look::Disabled ? styles::kDisabledAlpha : 1);

    faded->insert(services_.style.newImage(styles::kButterfly))->setX(styles::kCostX);
    const auto cost = faded->insert(services_.style.newText({.style = styles::kHolderEnergyCost,
                                                             .label = std::to_string(row.cost),
                                                             .x = styles::kCostX,
                                                             .y = -styles::kNumberRise}));
    Util::shrinkToWidth(*cost, styles::kCostRoom);
    const auto title = faded->insert(services_.style.newText({.style = styles::kCheckbox,
                                                              .label = row.title,
                                                              .x = styles::kOptionTitleX,
                                                              .y = -styles::kOptionTitleRise,
                                                              .anchorX = 0}));
    Util::shrinkToWidth(*title, styles::kOptionTitleRoom);
    return content;
}

std::shared_ptr<Node> OptionList::newIcon(const Row& row) const {
    auto socket = Util::newTintableGroup();
    // Without an icon the socket stays empty, and dim then has no children to fade.
    if (const auto icon = styles::spellIcon(row.option.spell.value_or("")))
        socket->insert(services_.style.newImage(*icon));
    return socket;
}

std::shared_ptr<Node> OptionList::newFrame(zm::ZMSkeleton& owner) const {
    auto holder = std::make_shared<Group>();
    const auto frame = owner.gameObject_insert(
        holder->add<zm::ZMSkeleton>(services_, zm::SkeletonConfig{.json = resource("OptionButtonFrame.json"),
                                                                  .playOnStart = {{"idle", true}}}));
    // Fades in from nothing under the same name, "glow", that dim gives to the fade out. The frame
    // sits in a holder because dim looks for it as the first child of what the slot contains.
    owner.transitionFrom(*frame, {.time = kFrameFadeIn, .alpha = 0}, "glow");
    return holder;
}

void OptionList::light(int order) {
    const auto row = std::ranges::find(rows_, order, [](const Row& each) { return each.option.order; });
    if (row == rows_.end())
        return;
    const auto index = static_cast<std::size_t>(row - rows_.begin());
    // Stores the new index and compares it with the old one in a single step. An empty selection
    // differs from every index, so the first option lights too. Lighting the same option again
    // changes no state, and its frame doesn't fade in a second time.
    if (std::exchange(selected_, index) != index)
        buttons_[index]->setState(Look::Selected);
}

void OptionList::dim(Button& button) {
    zm::ZMSkeleton& skeleton = button.current<zm::ButtonBaseSkeleton>().skeleton();
    for (const auto& icon : slotOf<Group>(button, "button_icon")->children())
        skeleton.transitionTo(*icon, {.time = kFrameFadeOut, .alpha = 0});
    // The button goes back to waiting only when the frame has faded. Until then its state remains
    // Selected, since switching earlier would cut the fade short.
    skeleton.transitionTo(
        *slotOf<Group>(button, "frame")->children().front(),
        {.time = kFrameFadeOut, .alpha = 0, .onComplete = [&button] { button.setState(Look::Waiting); }},
        "glow");
}

void OptionList::sparkle(std::string_view emitterFile) {
    if (!selected_)
        return;
    Group& sparks = *slotOf<Group>(*buttons_[*selected_], "particle");
    // The old emitter goes first, so repeated selections don't pile up sparks in the slot.
    sparks.removeAll();
    sparks.insert(zm::ZMParticleLoader::newEmitter(
        services_.engine, {.filePath = resource(emitterFile), .assetsPath = std::string(styles::kFolder)}));
}

} // namespace mw::game
