/*
 * Builds a button from a released look, a pressed look and an overlay that stays visible with
 * both. A label or extra content without a pressed variant goes into the overlay; otherwise each
 * look gets its own. Presses and releases then switch which look is visible, unless an effect
 * replaces that.
 */
#include "zmlibrary/controls/buttons/ButtonOld.h"

#include "engine/render/Textures.h"
#include "zmlibrary/controls/buttons/ButtonLabel.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::zm {
namespace {

std::shared_ptr<Image> newImage(const StyleServices& services, const ButtonBaseOld::Style& style,
                                const std::string& name) {
    // Without a sheet the name is a file and `size` applies; a frame of a sheet ignores it.
    if (style.imageSheet.empty())
        return std::make_shared<Image>(*services.engine.textures().load(name), style.size);
    return services.style.newImage({name, {style.imageSheet, style.sheetInfo}});
}

} // namespace

ButtonBaseOld::ButtonBaseOld(const SkeletonServices& services, Config config)
    : ButtonBase(alwaysClaiming(std::move(config.action))), pressEffect_(std::move(config.pressEffect)),
      releaseEffect_(std::move(config.releaseEffect)) {
    releasedLook_->insert(newImage(services, config.style, config.style.defaultImage));
    pressedLook_->insert(newImage(services, config.style, config.style.overImage));

    const auto& extra = config.extraContent;
    extra.released.putInto(extra.over ? *releasedLook_ : *overlay_);
    if (extra.over)
        extra.over->putInto(*pressedLook_);

    addLabels(services, config.style, config.label);
    showLook(false);
    // Comes last, as the fallback is the size of the pressed look with all its contents in it.
    setTouchSize(config.size.value_or(pressedLook_->size()));
}

void ButtonBaseOld::setLabel(const std::string& text) {
    for (const auto& label : labels_)
        label->setText(text);
}

void ButtonBaseOld::addLabels(const StyleServices& services, const Style& style, const std::string& text) {
    const SystemTextStyle textStyle{
        .font = style.font, .fontSize = style.fontSize, .width = style.labelWidth, .align = style.labelAlign};
    const auto addLabel = [&](Group& look, const Color& color, Vec2 offset) {
        const auto& label = labels_.emplace_back(look.add<ButtonLabel>(services, text, textStyle));
        label->setFillColor(color);
        label->setPosition(offset);
    };

    // With only a released colour there is one label, in the overlay; with both there are two, and
    // `setLabel` changes both.
    addLabel(style.labelColor.over ? *releasedLook_ : *overlay_, style.labelColor.released,
             style.labelOffset);
    // Each axis falls back by itself: with a `labelOffset` of (3, 2) and only
    // `pressedLabelYOffset` set, to 4, the pressed label is at (3, 4).
    if (style.labelColor.over)
        addLabel(*pressedLook_, *style.labelColor.over,
                 {style.pressedLabelXOffset.value_or(style.labelOffset.x),
                  style.pressedLabelYOffset.value_or(style.labelOffset.y)});
}

void ButtonBaseOld::showLook(bool isPressed) {
    releasedLook_->setVisible(!isPressed);
    pressedLook_->setVisible(isPressed);
}

} // namespace mw::zm
