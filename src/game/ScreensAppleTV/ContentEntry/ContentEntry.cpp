/*
 * Shows a story scene that is driven by messages: each one changes the background, the sound, a
 * character or the heroine's animation. The scene holds the figures, and this class keeps just the
 * name of the last sound so that it can be stopped.
 */
#include "game/ScreensAppleTV/ContentEntry/ContentEntry.h"

#include "game/Character/Character.h"
#include "game/Screens/ContentEntry/ContentEntryStylesheet.h"
#include "game/Screens/ContentEntry/StoryScene.h"
#include "game/ScreensAppleTV/TelevisionStylesheet.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game::television {
namespace {

namespace styles = TelevisionStylesheet;

/// Covers the screen in light, holds it a moment, clears and is gone.
class Flash final : public zm::ZMSkeleton {
public:
    explicit Flash(const zm::SkeletonServices& services)
        : ZMSkeleton(services,
                     {.json = styles::kFlashSkeleton,
                      .playOnStart = {{"fade_in"}},
                      .animationStates = {{.onComplete = [this](auto&, const auto&) { goOn(); }}}}) {}

private:
    // Called at the end of both animations. After the fade in it notes the cover and starts the
    // hold; after the fade out the note is already set, and the flash removes itself.
    void goOn() {
        if (std::exchange(hasCovered_, true))
            removeSelf();
        else
            startTimer(styles::kFlashHold, [this] { setAnimationByName("fade_out"); });
    }

    bool hasCovered_ = false;
};

} // namespace

ContentEntry::ContentEntry(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Receiver(game, stack, std::move(route)), characters_(game.characters),
      scene_(gameObject_insert(add<StoryScene>(game, game.style, game.screen.size()))) {
    scene_->setPosition(game.screen.center());
    scene_->show({config().background});
}

void ContentEntry::receive(const TvMessage& message) {
    // Unknown types, and a "character" message that carries no character, are ignored.
    if (message.eventType == "background")
        scene_->show({message.background});
    else if (message.eventType == "sound")
        playSound(message.name);
    else if (message.eventType == "character" && message.character)
        placeCharacter(message);
    else if (message.eventType == "MainCharacterAnimation")
        animateHeroine(message.name);
    else if (message.eventType == "MainCharacterReset")
        resetHeroine();
}

void ContentEntry::playSound(const std::string& name) {
    // The old sound stops before the name is checked, so an empty name means silence. The same
    // name again starts the sound afresh.
    if (const std::string playing = std::exchange(entrySound_, {}); !playing.empty())
        services_.audio.stopSound(playing);
    if (name.empty())
        return;
    services_.audio.playSound(name);
    entrySound_ = name;
}

void ContentEntry::placeCharacter(const TvMessage& message) {
    const markup::PlaceCharacter& character = *message.character;
    // The slot is cleared before the checks below, so a slotId of 0 or less just removes a figure.
    // The result also picks the fade: a figure that replaces another fades in, and one in an empty
    // slot appears at once.
    const bool replaces = scene_->vacate(character.backgroundSlot);
    if (character.slotId <= 0)
        return;
    if (const auto figure = newCharacter(characters_, message))
        scene_->place(figure, character, replaces ? ContentEntryStylesheet::kPictureFade : 0ms);
}

void ContentEntry::animateHeroine(const std::string& animation) {
    const auto heroine = scene_->mainCharacter();
    if (!heroine)
        return;
    // An unknown animation is reported and the current one goes on.
    if (!heroine->hasAnimation(animation))
        return report("there is no animation '" + animation + "'");
    // Of the animations asked for here, "idle_spell" alone loops.
    heroine->setAnimationByName(animation, animation == "idle_spell");
    if (animation == "spell_cast")
        startTimer(styles::kFlashDelay, [this] { flash(); });
}

void ContentEntry::resetHeroine() {
    if (const auto heroine = scene_->mainCharacter()) {
        // The pose is reset first, so that nothing the last animation changed is left under the
        // idle one.
        heroine->setToSetupPose();
        heroine->setAnimationByName("idle", true);
    }
}

void ContentEntry::flash() {
    // Nothing is kept of the flash here, because it removes itself when it has cleared.
    gameObject_insert(add<Flash>(services_))->setPosition(services_.screen.center());
}

} // namespace mw::game::television
