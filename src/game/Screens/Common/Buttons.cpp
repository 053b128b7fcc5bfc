/*
 * Builds buttons from a face, an action and a size. The image and label variants only prepare a
 * face builder and pass it to `newButton`, which shares its configuration with `newButtonLook`.
 * Nothing is drawn here directly: faces are handed on as builders that make their objects when
 * called.
 */
#include "game/Screens/Common/Buttons.h"

#include "game/Util.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

// Shared by both kinds of button, so that they treat a face and its action alike. The action is
// tied to a release within the bounds, not to the press.
zm::ButtonBaseSkeleton::Config lookConfig(zm::AttachmentBuilder face, zm::ButtonAction action, Size size) {
    return {.size = size,
            .skeleton = zm::simpleButtonSkeleton(std::move(face)),
            .action = {.onReleaseInBounds = std::move(action)}};
}

} // namespace

std::shared_ptr<zm::ButtonSkeleton> newButton(const zm::SkeletonServices& services,
                                              zm::AttachmentBuilder face, zm::ButtonAction action,
                                              Size size) {
    return std::make_shared<zm::ButtonSkeleton>(services,
                                                lookConfig(std::move(face), std::move(action), size));
}

std::shared_ptr<zm::ButtonSkeleton> newImageButton(const zm::SkeletonServices& services,
                                                   zm::ImageParams image, zm::ButtonAction action,
                                                   Size size) {
    // The builder owns its image but only refers to the style, which must outlive it.
    const auto face = [&style = services.style, image = std::move(image)] { return style.newImage(image); };
    return newButton(services, face, std::move(action), size);
}

zm::AttachmentBuilder labelledFace(const zm::ZMStyle& style, LabelButtonParams params) {
    // Each call builds a new group, so one builder can serve several buttons without their sharing
    // objects.
    return [&style, params = std::move(params)] {
        auto group = Util::newTintableGroup();
        group->insert(style.newImage(params.image));
        const auto label = group->insert(style.newText({.style = params.textStyle, .label = params.label}));
        label->setPosition(params.labelPosition);
        // With the default limit of 73, a label 146 wide is scaled to half; it must have its text
        // by now, as that sets its width.
        Util::shrinkToWidth(*label, params.maxLabelWidth);
        return group;
    };
}

std::shared_ptr<zm::ButtonSkeleton> newLabelButton(const zm::SkeletonServices& services,
                                                   LabelButtonParams params) {
    // Taken out before the parameters are copied into the face, so that the face builder doesn't
    // keep a second copy of the action and all it captures.
    zm::ButtonAction action = std::exchange(params.action, {});
    return newButton(services, labelledFace(services.style, params), std::move(action), params.size);
}

std::shared_ptr<zm::ButtonBaseSkeleton> newButtonLook(const zm::SkeletonServices& services,
                                                      zm::AttachmentBuilder face, zm::ButtonAction action,
                                                      Size size) {
    return std::make_shared<zm::ButtonBaseSkeleton>(services,
                                                    lookConfig(std::move(face), std::move(action), size));
}

} // namespace mw::game
