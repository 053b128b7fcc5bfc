/*
 * Builds one wheel of the cryptex: a picture with an endless vertical strip of values over it,
 * masked to the wheel's shape and snapping to a value with a sound. The values are put into the
 * strip's model as builders, and shuffle() then turns the wheel to a random one.
 */
#include "game/Screens/ContentMagicBook/Trivia/CryptexCell.h"

#include "base/Random.h"
#include "game/Screens/ContentMagicBook/Trivia/TriviaStylesheet.h"
#include "game/Util.h"
#include "game/ZMConfig/ZMAudioConfig.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

namespace styles = TriviaStylesheet;

CryptexCell::CryptexCell(const zm::CoreServices& core, const zm::ZMStyle& style, zm::ZMAudio& audio,
                         std::string_view values)
    : ZMGameObject(core), values_(values) {
    const Size wheel = insert(style.newImage(styles::image::CryptexWheel))->size();
    const double reach = wheel.height - styles::kWheelInset;

    // The strip's origin is its focus, so its touch area has to be brought up to cover the whole wheel.
    strip_ = gameObject_insert(
        add<Strip>(core, audio,
                   LineMosaicLoop::Config{.scrollableCoord = zm::Axis::Y,
                                          .maxLimitedSize = wheel.width,
                                          .minScrollableSize = -reach,
                                          .maxScrollableSize = reach},
                   LineMosaicSnapLoop::Config{.scrollSize = wheel.height,
                                              .touchAreaOffset = {0, -wheel.height / 2},
                                              .snapSound = std::string(sounds::CryptexLetter)}));
    strip_->setX(-wheel.width / 2);
    strip_->setMask(Util::newMask(core.engine, styles::resourcesFolder + "cryptex_mask.png"));
    // The strip was moved left by half the wheel, so the mask goes back right by as much to stay
    // centred. It cuts the drawing but not the touches.
    strip_->maskPlacement() = {.position = {wheel.width / 2, 0}, .masksTouches = false};

    for (const char value : values) {
        // The style is held by reference and must outlive the strip; the character is copied.
        const auto build = [&style, value] {
            return style.newText({.style = styles::text::CryptexValue, .label = {value}});
        };
        strip_->model().insertBuilder(
            {.scrollSize = {wheel.width, wheel.width - styles::kWheelInset}, .build = build});
    }
    // Has to wait until the builders are in the model, as it asks for the position of one.
    shuffle();
}

void CryptexCell::shuffle() {
    // Needs at least one value, or the range would run from 0 to -1. With 26 values it runs from 0
    // to 25.
    const int index = core().engine.random().integer(0, static_cast<int>(values_.size()) - 1);
    LineMosaicSnapLoop& controller = strip_->controller();
    controller.setScrollPosition(controller.getPositionOfBuilderInModel(index).scrollCoord);
}

} // namespace mw::game
