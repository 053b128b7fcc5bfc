#pragma once

#include "game/Avatar/AvatarElement.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {

/// One frame of a sheet, tinted by the colour that it was given last. A tint outlasts its colour's removal
/// until the image is drawn again.
class AvatarImage final : public AvatarContainer {
public:
    AvatarImage(const zm::ZMStyle& style, zm::ImageParams imageStyle)
        : style_(style), imageStyle_(std::move(imageStyle)) {}

private:
    void fillView(Group& view) override { view.insert(style_.newImage(imageStyle_)); }
    void show(AvatarElement& child, Group& view) override { child.placeIn(*view.children().front()); }

    const zm::ZMStyle& style_;
    zm::ImageParams imageStyle_;
};

} // namespace mw::game
