/*
 * Lays out the settings as rows in a box and passes what the player picks to the audio, locale and
 * notification services. The constructor lists the languages, builds the rows and then calls
 * refresh(), which needs both. Later, an arrow or a toggle leads to its handler, which tells the
 * service and calls refresh() again to put the wording in the language in force. The languages and
 * the index of the shown one are the state that the arrows and refresh() share.
 */
#include "game/Screens/ContentSettings/ContentSettings.h"

#include "game/Configs/GameDB.h"
#include "game/Screens/Common/ScreenHeader.h"
#include "game/Screens/ContentHome/ContentHome.h"
#include "game/Screens/ContentSettings/ContentSettingsStylesheet.h"
#include "game/Screens/ContentSettings/SizeSlider.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/controls/buttons/ButtonMultiState.h"
#include "zmlibrary/services/ZMLocalNotifications.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/style/ZMStyle.h"

#include <algorithm>

namespace mw::game {
namespace {

namespace styles = ContentSettingsStylesheet;

// `on` decides just the tick picture. The holder goes in first so that the icon and the tick box
// lie over it.
std::shared_ptr<Node> newToggleFace(const zm::ZMStyle& style, const zm::ImageParams& icon, bool on) {
    auto face = Util::newTintableGroup();
    face->insert(style.newImage(styles::image::ToggleHolder));
    face->insert(style.newImage(icon))->setX(-styles::kToggleSpread);
    face->insert(style.newImage(on ? styles::image::CheckboxPressed : styles::image::CheckboxNotPressed))
        ->setX(styles::kToggleSpread);
    return face;
}

} // namespace

// The base has taken `route` by move when config_ is bound, so the config is read through
// this->route() and not from the parameter.
ContentSettings::ContentSettings(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Screen(game, stack, std::move(route)), config_(this->route().config<Config>()) {
    // When no available locale equals this one, languageIndex_ keeps its 0 and the first language
    // is shown.
    const std::optional<std::string> current = game.i18n.getNearestSupportedLocale();
    for (const std::string& locale : game.i18n.getAvailableLocales()) {
        // Taken before the push, the size is the index that this locale is about to get: 2 for the
        // third one.
        if (locale == current)
            languageIndex_ = languages_.size();
        languages_.push_back(locale);
    }

    const auto goBack = [this] { returnTo(config_.returnRoute, true); };
    const auto header =
        gameObject_insert(add<ScreenHeader>(game, game.energy, game.popupStack, game.routes,
                                            ScreenHeader::Config{.sheet = styles::kSheet, .onBack = goBack}));
    addRows(header->y() + header->barHeight());
    // Has to follow addRows(), as it writes to the language holder and the slider and replaces the
    // legal links.
    refresh();
}

void ContentSettings::onStart() {
    game_.audio.playSound(sounds::MenuOpen);
}

void ContentSettings::onLeave(bool keepSoundAlive) {
    if (!keepSoundAlive)
        game_.audio.stopGroup(kBGMSoundGroup);
}

// Centres the box between `top` and the bottom of the screen, then lifts it: with 100 and 600 the
// middle is 350 and y becomes 346.
void ContentSettings::addRows(double top) {
    const double width = game_.screen.screenWidth - styles::kBoxMargin;
    box_ = insert(game_.style.newBox({.style = carvedBoxStyle(),
                                      .y = (top + game_.screen.screenBottom) / 2 - styles::kBoxLift,
                                      .width = width,
                                      .height = styles::kBoxHeight}));

    textSizeSlider_ = gameObject_insert(std::make_shared<SizeSlider>(game_, width - styles::kSliderMargin));
    bgmButton_ =
        newToggle(styles::image::MusicIcon, game_.audio.getEnableBgm(), &ContentSettings::switchMusic);
    sfxButton_ =
        newToggle(styles::image::SoundIcon, game_.audio.getEnableSfx(), &ContentSettings::switchEffects);
    notificationsButton_ =
        newToggle(styles::image::AlertsIcon, game_.localNotifications.getEnableLocalNotifications(),
                  &ContentSettings::switchNotifications);
    ppAndTos_ = newLegalLinks();

    // The order of this list is the order of the rows along the Y axis.
    const std::vector<std::shared_ptr<Node>> rows{
        newLanguageSelector(), textSizeSlider_, bgmButton_, sfxButton_, notificationsButton_, ppAndTos_};
    for (const auto& row : rows)
        box_->insert(row);
    // Runs this once. Legal links that refresh() builds later aren't distributed again and must
    // take over the position given here.
    zm::distributeAlongAxis(
        rows, {.coordinate = zm::Axis::Y, .segmentSize = styles::kBoxHeight - styles::kRowsMargin});
}

std::shared_ptr<Node> ContentSettings::newLanguageSelector() {
    auto selector = std::make_shared<Group>();
    languageHolder_ =
        selector->insert(game_.style.newHolder({.style = styles::holder::Languages, .x = 0, .y = 0}));

    // `step` is both the direction and the side: -1 gives x = -80 and a scale of 1, while 1 gives
    // x = 80 and a scale of -1, which mirrors the picture. The click handler copies `step`, since
    // it outlives this call.
    const auto addArrow = [&](int step) {
        auto arrow = gameObject_insert(selector->insert(newImageButton(
            game_, styles::image::ButtonArrow, [this, step] { stepLanguage(step); }, styles::kArrowSize)));
        arrow->setX(step * styles::kArrowX);
        arrow->setXScale(-step);
        return arrow;
    };
    leftButton_ = addArrow(-1);
    rightButton_ = addArrow(1);
    return selector;
}

// Makes one builder for each of the two states and starts with the one that matches `on`. The
// handler comes as a member pointer, so the three toggles share this code.
std::shared_ptr<Node> ContentSettings::newToggle(const zm::ImageParams& icon, bool on, Switch onSwitch) {
    using Toggle = zm::ButtonMultiState<bool>;
    const auto look = [&](bool state) -> Toggle::Builder {
        // Captures by value what belongs to newToggle(), because the toggle may call the builder
        // after that has returned.
        return [this, icon, state, onSwitch](Toggle& toggle) {
            const auto face = [&style = game_.style, icon, state] {
                return newToggleFace(style, icon, state);
            };
            // A face knows the state it stands for, so a release asks for the opposite one: the
            // face for true shows false and then calls the handler with false.
            const auto flip = [this, &toggle, state, onSwitch] {
                toggle.setState(!state);
                (this->*onSwitch)(!state);
            };
            return std::make_shared<zm::ButtonBaseSkeleton>(
                game_, zm::ButtonBaseSkeleton::Config{.size = styles::kToggleSize,
                                                      .skeleton = zm::simpleButtonSkeleton(face),
                                                      .action = {.onReleaseInBounds = flip}});
        };
    };
    return gameObject_insert(std::make_shared<Toggle>(
        game_, Toggle::Config{.size = styles::kToggleSize,
                              .stateBuilders = {{true, look(true)}, {false, look(false)}},
                              .initialState = on}));
}

std::shared_ptr<Node> ContentSettings::newLegalLinks() const {
    return zm::ZMLegalLinks::newPrivacyPolicyAndTermsOfService(game_, {.style = styles::text::ExternalLink});
}

void ContentSettings::stepLanguage(int step) {
    game_.audio.playSound(sounds::Button);
    // The index is unsigned, so a step back adds size - 1 in place of subtracting. With three
    // languages, back from 0 gives (0 + 2) % 3 = 2, and on from 2 gives 3 % 3 = 0. The list must
    // not be empty.
    languageIndex_ = (languageIndex_ + (step > 0 ? 1 : languages_.size() - 1)) % languages_.size();
    refresh();
}

// The locale is set before any wording is looked up, or the texts would come out in the previous
// language.
void ContentSettings::refresh() {
    // A language that can't be kept stays as it was, and the player is told why.
    if (!game_.i18n.setLocale(languages_[languageIndex_]))
        if (const auto kept = std::ranges::find(languages_, game_.i18n.getNearestSupportedLocale());
            kept != languages_.end())
            languageIndex_ = static_cast<std::size_t>(kept - languages_.begin());
    const std::string& language = languages_[languageIndex_];
    // The locale's own code serves as the key of its displayed name.
    languageHolder_->setValue(game_.i18n.t(language));
    textSizeSlider_->updateText();

    // The links are rebuilt because their words depend on the language. The old node is kept until
    // its position has been copied, and then leaves the box.
    const auto old = std::exchange(ppAndTos_, box_->insert(newLegalLinks()));
    ppAndTos_->setPosition(old->position());
    old->removeSelf();
}

void ContentSettings::switchMusic(bool on) {
    playTick(on);
    game_.audio.setEnableBgm(on);
    // The setting is already written here, so when music is switched on, the request below meets
    // it enabled.
    refresh();
    game_.audio.playSound(musicToReturnTo());
}

void ContentSettings::switchEffects(bool on) {
    // In this order, switching off makes no click.
    game_.audio.setEnableSfx(on);
    playTick(on);
    refresh();
}

void ContentSettings::switchNotifications(bool on) {
    playTick(on);
    // Switching off also cancels whatever is scheduled.
    game_.localNotifications.setEnableLocalNotifications(on);
    refresh();
}

void ContentSettings::playTick(bool nowOn) const {
    // The ticks are named after the state that they leave.
    game_.audio.playSound(nowOn ? sounds::CheckboxOff : sounds::CheckboxOn);
}

// Picks the music of the screen that the player will go back to, with the home screen standing in
// when there is no return route.
std::string ContentSettings::musicToReturnTo() const {
    const zm::Route back = config_.returnRoute.value_or(zm::Route::to<ContentHome>());
    // An entry brings its own sound. If the saved entry or the entry itself can't be found,
    // control falls through to the last line, which gives the menu theme for this path.
    if (back.path() == paths::kEntry)
        if (const auto saved = game_.gameDB.getSavedEntry(back.config<EntryConfig>().savedEntryId))
            if (const auto entry = game_.gameDB.getEntry(saved->entryId))
                return entry->sound;
    return std::string(back.path() == paths::kMagicBook ? sounds::MagicBookTheme : sounds::MenuTheme);
}

} // namespace mw::game
