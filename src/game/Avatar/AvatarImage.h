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

    [[nodiscard]] const zm::ImageParams& imageStyle() const { return imageStyle_; }
    /// Draws the frame from a picture of these frames of its sheet alone, which the images that are given the
    /// same list share, rather than from the whole sheet: a garment's few frames out of a sheet of dozens.
    void drawFromFramesOf(std::shared_ptr<const std::vector<std::string>> frames) {
        sheetFrames_ = std::move(frames);
    }

private:
    void fillView(Group& view) override;
    void show(AvatarElement& child, Group& view) override { child.placeIn(*view.children().front()); }

    const zm::ZMStyle& style_;
    zm::ImageParams imageStyle_;
    std::shared_ptr<const std::vector<std::string>> sheetFrames_;
};

} // namespace mw::game
