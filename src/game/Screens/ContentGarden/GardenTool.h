#pragma once

#include "zmlibrary/controls/ZMLatchable.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {
class ZMStyle;
} // namespace mw::zm

namespace mw::game {

/// What the seed packet and the watering can share: a picture that glows while it is selected, can be dragged
/// from the moment it starts, and has a place on its holder to go back to.
class GardenTool : public zm::ZMLatchable {
public:
    struct Params {
        zm::ImageParams imageStyle;
        zm::ImageParams glowImageStyle;
        /// Its place of rest.
        Vec2 latch;
        /// It has been dragged or used, and is setting off for its holder.
        std::function<void()> onLatch;
        std::function<void()> onBeganTouch;
    };

    [[nodiscard]] Vec2 latch() const { return params_.latch; }
    [[nodiscard]] bool isSelected() const { return glow_->isVisible(); }
    /// A touch began on it and has not ended.
    [[nodiscard]] bool isHeld() const { return startedTouch_; }
    /// Without a state it toggles.
    virtual void toggleSelect(std::optional<bool> state = {});

protected:
    /// `config` tells how it meets other bodies; the rest of it is filled in here.
    GardenTool(const zm::CoreServices& core, const zm::ZMStyle& style, Params params, Config config);

    void onStart() override;
    /// Hears every touch before the dragging does. An override must call it.
    virtual void onToolTouch(const TouchEvent& event);
    /// For every movement of a touch that has become a drag.
    virtual void onDragged();
    virtual void onSetOff(const zm::Latch& latch) = 0;
    /// Calls `onLatch` if the tool has been used since it last did, and answers whether it had.
    bool reportLatch();

    /// The image and its glow.
    std::shared_ptr<Group> picture_;
    bool triggerOnLatch_ = false;

private:
    Params params_;
    std::shared_ptr<Node> glow_;
    bool startedTouch_ = false;
};

} // namespace mw::game
