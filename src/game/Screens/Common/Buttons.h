/// The game's everyday buttons. Each is a game object without a parent:
///
///     gameObject_insert(insert(newImageButton(game, {"bt_back", kSheet}, [this] { leave(); })));
#pragma once

#include "zmlibrary/controls/buttons/ButtonSkeleton.h"
#include "zmlibrary/style/ImageStyles.h"
#include "zmlibrary/style/TextStyles.h"

namespace mw::game {

inline constexpr Size kRoundButtonSize{43, 43.5};

/// Squashes and darkens whatever `face` builds. `size` is that of the touch area; the action plays the sound.
[[nodiscard]] std::shared_ptr<zm::ButtonSkeleton> newButton(const zm::SkeletonServices& services,
                                                            zm::AttachmentBuilder face,
                                                            zm::ButtonAction action, Size size);

[[nodiscard]] std::shared_ptr<zm::ButtonSkeleton> newImageButton(const zm::SkeletonServices& services,
                                                                 zm::ImageParams image,
                                                                 zm::ButtonAction action,
                                                                 Size size = kRoundButtonSize);

/// The measures are at first those of a popup's buttons.
struct LabelButtonParams {
    zm::ImageParams image;
    zm::TextStyle textStyle;
    /// Already translated.
    std::string label;
    zm::ButtonAction action;
    Size size{88, 34};
    /// A wider label is scaled down to this.
    double maxLabelWidth = 73;
    Vec2 labelPosition{0, -3};
};

/// The image with its label, for a button that is put together otherwise.
[[nodiscard]] zm::AttachmentBuilder labelledFace(const zm::ZMStyle& style, LabelButtonParams params);

[[nodiscard]] std::shared_ptr<zm::ButtonSkeleton> newLabelButton(const zm::SkeletonServices& services,
                                                                 LabelButtonParams params);

/// As `newButton`, without a touch area: one state of a multi-state button.
[[nodiscard]] std::shared_ptr<zm::ButtonBaseSkeleton> newButtonLook(const zm::SkeletonServices& services,
                                                                    zm::AttachmentBuilder face,
                                                                    zm::ButtonAction action, Size size);

} // namespace mw::game
