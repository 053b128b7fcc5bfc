/*
 * Runs a popup that compares the player's strokes with the shape of one spell. Input stays locked
 * until "fade_in" ends; then trace() collects points and endStroke() scores them. A good stroke
 * leads to cast(), whose timer gives the story its objects back and runs the callbacks before the
 * end of "spell_exit" closes the popup. Giving up does the same at once, without the success
 * callback. The back key subscription doubles as the sign that the player may act.
 */
#include "game/Screens/ContentSpell/ContentSpell.h"

#include "engine/input/Input.h"
#include "game/Character/Character.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentSpell/ContentSpellStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/style/ZMStyle.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {
namespace {

namespace styles = ContentSpellStylesheet;

// The score must exceed this, which means that the points lie on average less than a tenth of half
// the square's diagonal from the template.
constexpr double kPassingScore = 0.9;
constexpr std::size_t kMaxStrokePoints = 301;
/// The moment at which the golden light of "spell_exit" covers the screen the most.
constexpr Milliseconds kCastTime = 4400ms;
constexpr Milliseconds kFadeTime = 300ms;

// The name must match exactly, capitals included. The reference points into the constant table and
// so stays valid.
const styles::Spell& spellNamed(std::string_view name) {
    for (const styles::Spell& spell : styles::kSpells)
        if (spell.name == name)
            return spell;
    throw Error("ERROR : ContentSpell : new - no spell is called " + std::string(name));
}

zm::EmitterConfig emitter(std::string_view file, const char* texture) {
    return {.filePath = styles::kFolder + std::string(file),
            .assetsPath = styles::kFolder,
            .textureFileName = texture};
}

// Callbacks are optional, and calling an empty std::function would throw.
void call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

} // namespace

SpellRecognizer shippedSpellRecognizer(const Files& files) {
    return SpellRecognizer(*parseSpellsData(files.read(kSpellsDataFile).value_or("")));
}

ContentSpell::ContentSpell(const GameServices& game, zm::ZMContentStack& stack, zm::Route route)
    : Content(stack, std::move(route)), services_(game), tv_(game.tv),
      config_(this->route().config<Config>()), recognizer_(shippedSpellRecognizer(game.engine.files())) {
    // Looked up before anything is inserted, so an unknown name stops the construction early.
    const styles::Spell& spell = spellNamed(config_.spell);

    insert(game.touchLocker.newGlobalLocker());
    const auto veil = add<Rect>(game.screen.bounds());
    veil->setFillColor(styles::kVeil);
    veil->onTouch([this](const TouchEvent& event) { return trace(event), true; }).detach();
    veil_ = veil;

    addCloseButton();
    addSpell(spell);
    // Last, so that a popup that fails to build takes nothing away with it.
    borrowObjects();
}

// Moves the listed nodes into the popup and notes in loans_ what giveObjectsBack() needs. Nodes
// that are gone or have no parent are skipped.
void ContentSpell::borrowObjects() {
    for (const auto& borrowed : config_.borrowedObjects) {
        const std::shared_ptr<Node> object = borrowed.lock();
        if (!object || !object->parent())
            continue;
        // The parent and position are noted before the two lines below change them.
        loans_.push_back({weakNode(*object), weakNode(*object->parent()), object->position()});
        // Converts from the old parent's coordinates so that the node stays put on the screen,
        // which has to happen while it still has that parent.
        object->setPosition(object->parent()->localToContent(object->position()));
        // Goes in at the close button's index, so above the veil and beneath the button. The index
        // is looked up anew because each insertion pushes the button up by one.
        insertAt(*indexOf(*closeButton_), object->shared_from_this());
    }
}

void ContentSpell::addCloseButton() {
    const auto [width, height] = styles::kCloseButtonSize;
    closeButton_ = gameObject_insert(insert(newImageButton(
        services_, styles::image::ButtonBack, [this] { giveUp(); }, styles::kCloseButtonSize)));
    // With the screen's right edge at 400, x is 400 - 22.5 - 5 = 372.5. A configured backButtonY
    // replaces just the vertical place.
    closeButton_->setPosition(
        services_.screen.screenRight - width / 2 - styles::kCloseButtonMargin,
        config_.backButtonY.value_or(services_.screen.screenTop + height / 2 + styles::kCloseButtonMargin));
}

void ContentSpell::addSpell(const styles::Spell& spell) {
    // Returns a maker of the picture, not the picture; the image parameters are copied into it
    // because it outlives this call.
    const auto picture = [this](zm::ImageParams image) {
        return [this, image] { return services_.style.newImage(image); };
    };
    animation_ = gameObject_insert(add<zm::ZMSkeleton>(
        services_, zm::SkeletonConfig{
                       .json = styles::kFolder + "Spell.json",
                       .playOnStart = {{"fade_in"}},
                       .customAttachmentConfigs = {.group = {{"spellpath", picture(spell.path())},
                                                             {"spellpath_blur", picture(spell.blur())}},
                                                   .emitter = {{"path", emitter("spell_purple.json",
                                                                                "particle_spellcast.png")}}},
                       .animationStates = {{.onComplete = [this](zm::ZMSkeleton&, const TrackEntry& entry) {
                           onAnimationComplete(entry.animation.name);
                       }}}}));
    // Loops the animation named after the spell in lower case, such as "luminus".
    startMarker_ = gameObject_insert(
        add<zm::ZMSkeleton>(services_, zm::SkeletonConfig{.json = styles::kFolder + "SpellStartHere.json",
                                                          .playOnStart = {{spell.key(), true}}}));

    const Vec2 center{services_.screen.centerX, config_.y.value_or(services_.screen.centerY)};
    animation_->setPosition(center);
    startMarker_->setPosition(center);

    trail_ = insert(
        zm::ZMParticleLoader::newEmitter(services_.engine, emitter(spell.trail, "particle_spellpath.png")));
    // Silent until trace() starts it with the first point of a stroke.
    trail_->stop();
}

void ContentSpell::onStart() {
    // Keeps the player from acting until "fade_in" completes.
    setActive(false);
    tv_.sendInformation({.eventType = "MainCharacterAnimation", .name = "idle_spell"});
}

// Covers a popup that stops without having gone through restoreStory(). It also frees the back
// key, which close() leaves locked.
void ContentSpell::onStop() {
    giveObjectsBack();
    backKey_.reset();
    if (services_.backKey.isLockedBy(*this))
        services_.backKey.unlock(*this);
}

void ContentSpell::onAnimationComplete(std::string_view name) {
    if (name == "fade_in") {
        setActive(true);
        animation_->setAnimationByName("spell_idle", true);
    } else if (name == "spell_exit") {
        // After a failed stroke the hint comes back, unless the player has already begun another
        // or may no longer act.
        close();
    } else if (name == "spell_wrong" && stroke_.empty() && backKey_.active()) {
        startMarker_->setVisible(true);
        startMarker_->gameObject_start();
    }
}

void ContentSpell::setActive(bool active) {
    if (active) {
        backKey_ = services_.backKey.insertBackKeyListener([this] { giveUp(); });
        services_.backKey.unlock(*this);
        zm::ZMTouchLocker::unlockTouch(*this);
        return;
    }
    backKey_.reset();
    // cast() and later close() both deactivate, so the lock may already be held.
    if (!services_.backKey.isLockedBy(*this))
        services_.backKey.lock(*this);
    services_.touchLocker.lockGlobalTouch(*this);
    // The back key may have been pressed in the middle of a stroke.
    services_.engine.input().releaseFocus(*veil_);
    trail_->stop();
}

void ContentSpell::trace(const TouchEvent& event) {
    // The end of a touch that has no stroke, such as one already ended by the limit on points.
    if (event.isOver() && stroke_.empty())
        return;
    // The event that ends a stroke adds no point of its own.
    if (event.isOver() || stroke_.size() >= kMaxStrokePoints)
        return endStroke();

    // Moved before it starts, so that the first particles don't appear where the last stroke
    // ended.
    trail_->setPosition(event.position);
    if (stroke_.empty()) {
        startMarker_->setVisible(false);
        startMarker_->gameObject_stop();
        services_.engine.input().setFocus(*veil_, event.id);
        trail_->start();
    }
    stroke_.push_back(event.position);
}

void ContentSpell::endStroke() {
    services_.engine.input().releaseFocus(*veil_);
    trail_->stop();
    // Empties stroke_ whatever the result, ready for the next try. A stroke that can't be scored
    // gives an empty optional, which compares as less than any number and so counts as wrong.
    if (recognizer_.match(std::exchange(stroke_, {}), config_.spell) > kPassingScore)
        return cast();
    services_.audio.playSound(sounds::SpellWrong);
    animation_->setAnimationByName("spell_wrong");
}

void ContentSpell::cast() {
    // From here on giveUp() does nothing, so the callbacks can't be run a second time by the close
    // button.
    setActive(false);
    animation_->setAnimationByName("spell_exit");
    if (const auto heroine = config_.character.lock())
        heroine->setAnimationByName("spell_cast");
    else if (config_.isAppleTVConnected)
        tv_.sendInformation({.eventType = "MainCharacterAnimation", .name = "spell_cast"});
    services_.audio.playSound(sounds::Spell);

    // The swap back to the story happens under the light. The popup itself lives on until
    // "spell_exit" completes.
    startTimer(kCastTime, [this] {
        veil_->setVisible(false);
        closeButton_->setVisible(false);
        // Comes before the callbacks, so that they find the borrowed objects back in their own
        // parents.
        restoreStory();
        call(config_.callbacks.success);
        call(config_.callbacks.beforeClose);
    });
}

void ContentSpell::giveUp() {
    if (!backKey_.active())
        return;
    services_.audio.playSound(sounds::ButtonBack);
    restoreStory();
    call(config_.callbacks.beforeClose);
    close();
}

// Returns the loans and puts the heroine back in her looping idle, then sets her played animations
// again in their order. If she isn't here, the television is told to reset her.
void ContentSpell::restoreStory() {
    giveObjectsBack();
    if (const auto heroine = config_.character.lock()) {
        heroine->setToSetupPose();
        heroine->setAnimationByName("idle", true);
        for (const std::string& name : heroine->playedAnimations)
            heroine->setAnimationByName(name);
    } else if (config_.isAppleTVConnected) {
        tv_.sendInformation({.eventType = "MainCharacterReset"});
    }
}

void ContentSpell::giveObjectsBack() {
    // The list is emptied first, so a second call, as from onStop(), finds nothing to return.
    for (const Loan& loan : std::exchange(loans_, {})) {
        const auto object = loan.object.lock();
        const auto parent = loan.parent.lock();
        if (!object || !parent)
            continue;
        parent->insert(*object);
        object->setPosition(loan.position);
    }
}

void ContentSpell::close() {
    setActive(false);
    // Serves completion and cancellation alike, so an interrupted fade still finishes the popup.
    const auto leave = [this] { Content::finish(); };
    transitionTo(*this, {.time = kFadeTime, .alpha = 0, .onComplete = leave, .onCancel = leave}, "fade");
}

} // namespace mw::game
