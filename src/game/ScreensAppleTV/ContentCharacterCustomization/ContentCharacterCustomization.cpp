/*
 * Keeps a row of avatars that grows by one with each push to this screen's path. Every avatar, the
 * first included, goes through addAvatar, which orders the list and leaves the placing to a timer.
 */
#include "game/ScreensAppleTV/ContentCharacterCustomization/ContentCharacterCustomization.h"

#include "game/Character/Character.h"
#include "game/ScreensAppleTV/TelevisionStylesheet.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game::television {

namespace styles = TelevisionStylesheet;

constexpr std::string_view kMirrorPose = "idle_avatarbuilder";

ContentCharacterCustomization::ContentCharacterCustomization(const GameServices& game,
                                                             zm::ZMContentStack& stack, zm::Route route)
    : Receiver(game, stack, std::move(route)), characters_(game.characters) {
    insert(game.style.newImage(styles::kWardrobeBackground))->setPosition(game.screen.center());
    row_ = add<Group>();
    row_->setPosition(game.screen.center() + styles::kAvatarRowFromCenter);
}

void ContentCharacterCustomization::onStart() {
    Receiver::onStart();
    if (avatars_.empty())
        addAvatar(config());
}

void ContentCharacterCustomization::receive(const TvMessage& message) {
    if (message.eventType == "mirrorEquipments" && mainAvatar_)
        mainAvatar_->mirrorEquipments(message.equipments);
}

void ContentCharacterCustomization::push(const TvMessage& message) {
    if (message.path == kPath)
        addAvatar(message);
    else
        Receiver::push(message);
}

void ContentCharacterCustomization::addAvatar(const TvMessage& message) {
    const std::shared_ptr<Character> avatar = newCharacter(characters_, message);
    // Without a character the row stays as it was, and the next one that can be made may become
    // the main avatar.
    if (!avatar)
        return;
    avatars_.push_back(gameObject_insert(row_->insert(avatar)));
    avatar->gameObject_start();
    avatar->setScale(styles::kAvatarScale);
    // Only the heroine has a pose for the mirror.
    avatar->setAnimationByName(avatar->hasAnimation(kMirrorPose) ? kMirrorPose : "idle", true);
    if (!mainAvatar_)
        mainAvatar_ = avatar;
    // With an odd count the main avatar moves to the middle: [M, A, B] becomes [A, B], then M goes
    // in at index 1 for [A, M, B]. An even count has no middle, so a new avatar just stays at the
    // right end.
    if (avatars_.size() % 2 == 1) {
        std::erase(avatars_, mainAvatar_);
        avatars_.insert(avatars_.begin() + std::ssize(avatars_) / 2, mainAvatar_);
    }
    startTimer(0ms, [this] { spreadRow(); });
}

void ContentCharacterCustomization::spreadRow() {
    const std::vector<double> widths(avatars_.size(), styles::kAvatarWidth);
    // Centres are matched to avatars by index, so the list's order is the order on screen.
    const std::vector<double> centers =
        zm::distributedCenters(widths, {.segmentSize = services_.screen.screenWidth});
    for (std::size_t index = 0; index < avatars_.size(); ++index)
        avatars_[index]->setX(centers[index]);
}

} // namespace mw::game::television
