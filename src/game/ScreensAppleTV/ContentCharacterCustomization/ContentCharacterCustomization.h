#pragma once

#include "game/GameServices.h"
#include "game/ScreensAppleTV/Receiver.h"

namespace mw::game::television {

/// A row of avatars: asking for this screen while it is shown adds one, and the row spreads again at the next
/// tick. The first is the main avatar, which keeps to the middle and wears what the phone tries on.
class ContentCharacterCustomization final : public Receiver {
public:
    static constexpr std::string_view kPath = paths::kTvWardrobe;
    static constexpr bool kNeedsConfig = false;

    ContentCharacterCustomization(const GameServices& game, zm::ZMContentStack& stack, zm::Route route);

    /// From the left.
    [[nodiscard]] const std::vector<std::shared_ptr<Character>>& avatars() const { return avatars_; }

private:
    void onStart() override;
    void receive(const TvMessage& message) override;
    void push(const TvMessage& message) override;

    void addAvatar(const TvMessage& message);
    /// With equal gaps before, between and after them.
    void spreadRow();

    Characters& characters_;
    std::shared_ptr<Group> row_;
    std::vector<std::shared_ptr<Character>> avatars_;
    std::shared_ptr<Character> mainAvatar_;
};

} // namespace mw::game::television
