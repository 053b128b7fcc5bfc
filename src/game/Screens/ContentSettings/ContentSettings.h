#pragma once

#include "game/Screens/Common/Screen.h"

namespace mw::zm {
class Holder;
struct ImageParams;
} // namespace mw::zm

namespace mw::game {

class SizeSlider;

/// Language, text size, music, effects, notifications and the legal pages. Every choice takes effect at once
/// and is stored by the service that owns it.
class ContentSettings final : public Screen {
public:
    static constexpr std::string_view kPath = paths::kSettings;
    static constexpr bool kNeedsConfig = false;
    using Config = ReturnConfig;

    ContentSettings(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    [[nodiscard]] const Node& leftButton() const { return *leftButton_; }
    [[nodiscard]] const Node& rightButton() const { return *rightButton_; }
    [[nodiscard]] const SizeSlider& textSizeSlider() const { return *textSizeSlider_; }
    [[nodiscard]] const Node& bgmButton() const { return *bgmButton_; }
    [[nodiscard]] const Node& sfxButton() const { return *sfxButton_; }
    [[nodiscard]] const Node& notificationsButton() const { return *notificationsButton_; }

private:
    using Switch = void (ContentSettings::*)(bool on);

    void onStart() override;
    void onLeave(bool keepSoundAlive) override;

    void addRows(double top);
    [[nodiscard]] std::shared_ptr<Node> newLanguageSelector();
    [[nodiscard]] std::shared_ptr<Node> newToggle(const zm::ImageParams& icon, bool on, Switch onSwitch);
    [[nodiscard]] std::shared_ptr<Node> newLegalLinks() const;

    void stepLanguage(int step);
    /// Puts the shown language in force, and everything with words into it.
    void refresh();
    void switchMusic(bool on);
    void switchEffects(bool on);
    void switchNotifications(bool on);
    void playTick(bool nowOn) const;
    [[nodiscard]] std::string musicToReturnTo() const;

    const Config& config_;
    std::vector<std::string> languages_;
    std::size_t languageIndex_ = 0;

    std::shared_ptr<Group> box_;
    std::shared_ptr<zm::Holder> languageHolder_;
    std::shared_ptr<SizeSlider> textSizeSlider_;
    std::shared_ptr<Node> leftButton_, rightButton_, bgmButton_, sfxButton_, notificationsButton_, ppAndTos_;
};

} // namespace mw::game
