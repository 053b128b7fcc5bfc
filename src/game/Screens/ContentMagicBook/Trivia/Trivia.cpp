/*
 * Builds the riddle panel and runs an attempt from tap to reward. The button compares the
 * cryptex's result with the translated answer; a wrong one raises a stored count, a right one
 * starts playSuccess. The flash then rises, fadeFlashOut hides the panel behind it and fades it,
 * and endFlash lifts the locks before onSuccess runs. While flash_ is set, further attempts are
 * ignored, and endFlash takes it as the sign that the locks are held.
 */
#include "game/Screens/ContentMagicBook/Trivia/Trivia.h"

#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentMagicBook/Trivia/Cryptex.h"
#include "game/Screens/ContentMagicBook/Trivia/TriviaInfo.h"
#include "game/Screens/ContentMagicBook/Trivia/TriviaStylesheet.h"
#include "game/Screens/MainStack.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = TriviaStylesheet;

// Locking and unlocking must name the same key.
constexpr const char* kBackKeyLock = "trivia";

const Riddle& riddleOf(int id) {
    const Riddle* const riddle = TriviaInfo::find(id);
    if (!riddle)
        throw Error("The magic book has no riddle " + std::to_string(id) + ".");
    return *riddle;
}

} // namespace

// The base reads config.paper before config is moved from; after that the code uses config_. The
// riddle is looked up through config_ and the answer through riddle_, so these members must stay
// declared in that order.
Trivia::Trivia(const zm::AnalyticsServices& services, MainStack& mainStack, Config config)
    : Seal(services, services.style, services.i18n, config.paper, "MagicBookPageLockedTitle"),
      services_(services), analytics_(services.analytics), mainStack_(mainStack), config_(std::move(config)),
      riddle_(riddleOf(config_.id)), answer_(services.i18n.t(riddle_.answer())) {
    const bool isLight = config_.paper == Paper::Light;
    addText(isLight ? styles::text::TitleDark : styles::text::TitleLight, "TriviaSolveThePuzzleLabel",
            styles::kTitleWidth);
    addText(isLight ? styles::text::QuestionDark : styles::text::QuestionLight, riddle_.question(),
            styles::kQuestionWidth);
    column_->insert(services.style.newImage({std::string(riddle_.imageName), styles::kSheet}));

    // size() counts bytes, so an answer with a character of several bytes would ask for too many
    // wheels.
    cryptex_ = gameObject_insert(
        column_->add<Cryptex>(services, services.style, services.audio, answer_.size(), riddle_.values));
    cryptex_->setScale(styles::kCryptexScale);
    gameObject_insert(column_->insert(newButton(
        services, [this] { return newButtonFace(); }, [this] { confirmButtonEvent(); },
        styles::kButtonSize)));

    column_->setY(styles::kColumnY);
    spread({.segmentSize = styles::kColumnHeight, .leftSpaceSizeFactor = 0, .rightSpaceSizeFactor = 0},
           *cryptex_, styles::kCryptexRoom);
}

std::shared_ptr<Node> Trivia::newButtonFace() const {
    auto face = Util::newTintableGroup();
    face->insert(services_.style.newImage(styles::image::ButtonGreen));
    face->insert(services_.style.newText({.style = styles::text::ButtonText,
                                          .label = services_.i18n.t("TriviaSubmitButtonLabel"),
                                          .y = styles::kButtonLabelY,
                                          .width = styles::kButtonLabelWidth,
                                          .align = Align::Center}));
    return face;
}

void Trivia::confirmButtonEvent() {
    if (flash_)
        return;
    services_.audio.playSound(sounds::Button);
    const std::string counter = "TriedAndFailed" + riddle_.question();
    // Counts earlier failures, kept per riddle and not per chapter: from a fresh count, two wrong
    // tries and a right one send an event that carries 2.
    const int failures = services_.settings.read(counter, 0);

    if (cryptex_->getResult() == answer_) {
        cryptex_->playRightAnswer();
        playSuccess();
        analytics_.sendEventHit("Magic Book", "Solved Enigma",
                                riddle_.question() + " - " + config_.chapterKey, failures);
    } else {
        services_.settings.write(counter, failures + 1);
        cryptex_->playWrongAnswer();
    }
}

// Checks no answer and sends no event, so a direct call goes straight to the flash.
void Trivia::playSuccess() {
    if (flash_)
        return;
    // It goes on the stage and not in the panel, which is hidden before the flash has faded.
    flash_ = services_.engine.stage().add<Rect>(services_.screen.bounds());
    flash_->setAlpha(0);
    // A lock of the panel's own, so that lifting it can't lift that of a fade which has begun meanwhile.
    touchLock_ = mainStack_.insert(services_.touchLocker.newGlobalLocker());
    services_.backKey.lock(kBackKeyLock);

    transitionTo(*flash_,
                 {.time = 1s, .delay = 400ms, .alpha = 1, .easing = easing::outQuad, .onComplete = [this] {
                      fadeFlashOut();
                  }});
}

void Trivia::fadeFlashOut() {
    // The flash is opaque by now, so nobody sees the panel go.
    setVisible(false);
    if (config_.onVanished)
        config_.onVanished();
    const auto scatterStars = [this] {
        const auto stars = services_.engine.stage().insert(zm::ZMParticleLoader::newEmitter(
            services_.engine, {.filePath = styles::resourcesFolder + "unlockpage.json",
                               .assetsPath = styles::resourcesFolder}));
        stars->setPosition(services_.screen.center());
        stars->addOnCompleteToEmmiter();
        stars->start();
    };
    // onSuccess may remove the panel, so the flash and the locks go first; the endFlash of onStop
    // then finds nothing to do.
    const auto succeed = [this] {
        endFlash();
        config_.onSuccess();
    };
    transitionTo(*flash_, {.time = 1s,
                           .delay = 100ms,
                           .alpha = 0,
                           .easing = easing::inOutQuad,
                           .onStart = scatterStars,
                           .onComplete = succeed});
}

void Trivia::endFlash() {
    if (!flash_)
        return;
    // The member is cleared before its node goes, so a second call returns at the check above.
    std::exchange(flash_, nullptr)->removeSelf();
    std::exchange(touchLock_, nullptr)->removeSelf();
    services_.backKey.unlock(kBackKeyLock);
}

} // namespace mw::game
