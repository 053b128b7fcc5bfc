/*
 * Builds a row of wheels between two mirrored corners, with a hidden glow over it, and plays the
 * reaction to a right or wrong answer. Both reactions go through showGlow(), which ends whatever
 * an earlier one left running and brings the row and glow back to a known state before new
 * transitions start.
 */
#include "game/Screens/ContentMagicBook/Trivia/Cryptex.h"

#include "game/Screens/ContentMagicBook/Trivia/CryptexCell.h"
#include "game/Screens/ContentMagicBook/Trivia/TriviaStylesheet.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/core/ZMEasing.h"
#include "zmlibrary/stage/ZMAudio.h"
#include "zmlibrary/stage/ZMTouchLocker.h"
#include "zmlibrary/style/ZMParticleLoader.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace styles = TriviaStylesheet;

// Names for the transitions, by which showGlow() can cancel them. Fading the glow in and out
// shares one name.
constexpr std::string_view kShake = "wrongAnswerTransition";
constexpr std::string_view kGlowFade = "glowTransition";

} // namespace

Cryptex::Cryptex(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio,
                 std::size_t answerLength, std::string_view values)
    : ZMGameObject(core), audio_(audio), glow_(std::make_shared<Group>()) {
    for (std::size_t index = 0; index < answerLength; ++index)
        wheels_.push_back(gameObject_insert(add<CryptexCell>(core, style, audio, values)));
    const double rowWidth = styles::kWheelPitch * static_cast<double>(answerLength);
    zm::distributeAlongAxis(wheels_, {.segmentSize = rowWidth});

    // The first pass makes the left corner and the second the right one, flipped by a negative
    // scale. With a row of 200 and a corner 30 wide, they stand at -115 and 115, just touching the
    // row.
    for (const double mirror : {1, -1}) {
        const auto corner = insert(style.newImage(styles::image::CryptexCorner));
        corner->setX(-mirror * (rowWidth + corner->width()) / 2);
        corner->setXScale(mirror);
        const auto& glow =
            glowEnds_.emplace_back(glow_->insert(style.newStateImage(styles::image::CryptexGlow)));
        glow->setX(corner->x());
        glow->setXScale(mirror);
    }
    // A finger that just misses a wheel must not turn the page.
    insertAt(0, zm::ZMTouchLocker::newLocalLocker(*this));
    insert(glow_)->setVisible(false);
}

std::string Cryptex::getResult() const {
    std::string result;
    for (const auto& wheel : wheels_)
        result += wheel->getCurrentValue();
    return result;
}

void Cryptex::playWrongAnswer() {
    // Must come first, since it fills restX_, which the steps below read.
    showGlow("red");
    audio_.playSound(sounds::CryptexWrongAnswer);

    const auto fadeGlow = [this] {
        setX(*restX_);
        transitionTo(*glow_, {.time = 200ms, .alpha = 0, .onComplete = [this] { glow_->setVisible(false); }},
                     kGlowFade);
    };
    // Three passes of 150 ms, then a fade of 200 ms. The row is put back at rest after each pass,
    // so that no shift is carried on.
    transitionTo(*this,
                 {.time = 150ms,
                  .x = *restX_ + styles::kShakeWidth,
                  .easing = zm::ZMEasing::loopEasing(easing::inOutSine),
                  .iterations = 3,
                  .onRepeat = [this] { setX(*restX_); },
                  .onComplete = fadeGlow},
                 kShake);
}

void Cryptex::playRightAnswer() {
    audio_.playSound(sounds::CryptexCorrectAnswer);
    showGlow("green");
    // Fades in from 0 to the alpha of 1 that showGlow() has just set.
    transitionFrom(*glow_, {.time = 300ms, .alpha = 0, .easing = easing::inOutQuad}, kGlowFade);

    const auto sparks = insert(
        zm::ZMParticleLoader::newEmitter(core().engine, {.filePath = styles::resourcesFolder + "riddle.json",
                                                         .assetsPath = styles::resourcesFolder,
                                                         .textureFileName = "riddle.png"}));
    sparks->setY(styles::kSparksY);
    sparks->start();
}

void Cryptex::showGlow(const char* state) {
    cancelTransition(kShake);
    cancelTransition(kGlowFade);
    // The resting place is read at the first answer, once the owner has positioned the row, and
    // then kept. A later answer may come in mid-shake, when x() is off by some of the shake's
    // width. Moving the row after the first answer would be undone here.
    restX_ = restX_.value_or(x());
    setX(*restX_);

    for (const auto& end : glowEnds_)
        end->setImageState(state);
    glow_->setAlpha(1);
    glow_->setVisible(true);
}

} // namespace mw::game
