/*
 * Holds a pose as local bone and slot values and works out world placements from them. Changes to
 * local values show in the world placements only after updateWorldTransform().
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

namespace mw {

Placement WorldPlacement::place(const Placement& inner) const {
    const Vec2 offset{inner.position.x * scale.x, inner.position.y * scale.y};
    // Mirroring one axis reverses the sense of rotation, and mirroring both cancels out. Under a
    // parent at 30 with scale (-1, 1), an inner rotation of 20 gives 10.
    const bool mirrored = std::signbit(scale.x) != std::signbit(scale.y);
    return {.position = position + axis * offset.x + Vec2{-axis.y, axis.x} * offset.y,
            .scale = {inner.scale.x * scale.x, inner.scale.y * scale.y},
            .rotation = rotation + (mirrored ? -inner.rotation : inner.rotation)};
}

// The data needs at least one skin, since the first becomes the current one.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()),
      drawOrder_(data_->slots.size()), skin_(&data_->skins.front()) {
    setToSetupPose();
}

const Attachment* Skeleton::attachmentOf(std::size_t slot) const {
    const int index = slots_[slot].attachment;
    if (index == kNoAttachment)
        return nullptr;
    // The skin's replacement wins even where the slot's own attachment is nameless, which
    // otherwise counts as showing nothing.
    if (const auto found = skin_->replacements.find({slot, index}); found != skin_->replacements.end())
        return &found->second;
    const Attachment& own = data_->slots[slot].attachments[static_cast<std::size_t>(index)];
    return own.name.empty() ? nullptr : &own;
}

void Skeleton::setToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i].local = data_->bones[i].setup;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = {.color = data_->slots[i].color, .attachment = data_->slots[i].attachment};
        drawOrder_[i] = i;
    }
}

void Skeleton::updateWorldTransform() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        auto& [local, world] = bones_[i];
        Placement placement = local;
        placement.scale = {local.flipX ? -local.scale.x : local.scale.x,
                           local.flipY ? -local.scale.y : local.scale.y};
        // Reads the parent's placement from this same pass, so parents must come before their
        // children.
        if (const auto parent = data_->bones[i].parent)
            placement = bones_[*parent].world.place(placement);

        const double angle = toRadians(placement.rotation);
        // Sine and cosine are taken only if the rotation changed; otherwise the old axis still
        // fits.
        const bool turned = placement.rotation != world.rotation;
        world = {placement, turned ? Vec2{std::cos(angle), std::sin(angle)} : world.axis};
    }
}

} // namespace mw
