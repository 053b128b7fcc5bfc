/*
 * Keeps a group's nodes in step with a skeleton's pose. updateDisplay() computes the bones, then
 * takes the slots in draw order: each has its node released, adapted or made to suit its
 * attachment, and then gets its placement and colour. Afterwards the nodes are stacked in draw
 * order. A slot's record in shown_ holds what was last written to its node, and the next write
 * starts from it, which is how changes made by others survive.
 */
#include "zmlibrary/zmskeleton/SkeletonGlue.h"

#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/render/Textures.h"
#include "engine/scene/Group.h"
#include "engine/scene/Image.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Tint.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr double kLeastScale = 0.0001;
/// Degrees off the axes that still count as upright.
constexpr double kUprightTolerance = 0.2;
constexpr double kJointRadius = 3;

// Keeps the sign but not the smallness: 0 gives 0.0001 and -0.00001 gives -0.0001, so that an
// attachment's own scale is never 0.
double awayFromZero(double scale) {
    return scale < 0 ? std::min(scale, -kLeastScale) : std::max(scale, kLeastScale);
}

/// No ratio leads on from a scale of 0, so the new scale is then written outright.
double rescaled(double now, double last, double wanted) {
    // A factor put on by others carries over: a node found at 3 where 1 was written becomes 6 when
    // 2 is wanted. Without one, the wanted value is written as it is, free of rounding.
    return last == 0 || now == last ? wanted : now * wanted / last;
}

void setBlend(Node& node, Blend blend) {
    if (auto* painted = dynamic_cast<Painted*>(&node))
        painted->setBlend(blend);
    else if (const Group* group = node.asGroup())
        for (const auto& child : group->children())
            setBlend(*child, blend);
}

std::shared_ptr<Node> imageFile(Textures& textures, const Attachment& attachment) {
    const auto texture = textures.load(attachment.name + ".png");
    return texture ? std::make_shared<Image>(*texture) : nullptr;
}

} // namespace

// The parameter has been moved from by the time shown_ is sized, hence this->data(). shown_ keeps
// that size, so references to its records stay valid while hooks run.
SkeletonGlue::SkeletonGlue(Engine& engine, std::shared_ptr<const SkeletonData> data, Group& group,
                           Hooks hooks)
    : Skeleton(std::move(data)), engine_(engine), group_(group), hooks_(std::move(hooks)),
      shown_(this->data().slots.size()) {}

void SkeletonGlue::updateDisplay() {
    // A call from inside an update only leaves this mark; the loop below then makes another round,
    // so no round is nested in another.
    outOfDate_ = true;
    if (std::exchange(updating_, true))
        return;
    const auto done = [](bool* updating) { *updating = false; };
    const std::unique_ptr<bool, decltype(done)> untilReturn(&updating_);

    while (std::exchange(outOfDate_, false)) {
        updateWorldTransform();
        // all_of stops at the first slot that fails, and the slots after it are not touched in
        // this round.
        const bool whole =
            std::ranges::all_of(drawOrder(), [this](std::size_t slot) { return updateSlot(slot); });
        restack();
        if (whole && debug_)
            drawBones();
    }
}

Node* SkeletonGlue::image(std::size_t slot) const {
    Node* node = shown_[slot].node.get();
    return node && !node->isRemoved() ? node : nullptr;
}

bool SkeletonGlue::updateSlot(std::size_t slot) {
    if (group_.isRemoved())
        return false;
    Shown& shown = shown_[slot];
    const Attachment* attachment = attachmentOf(slot);
    if (shown.node && shown.attachment != attachment) {
        // The placement is kept, so the next write is still relative; tint and alpha are forgotten
        // and get written anew.
        if (attachment && hooks_.modifyImage && hooks_.modifyImage(*shown.node, *attachment))
            shown = {.node = shown.node, .attachment = attachment, .placement = shown.placement};
        else
            release(slot);
    }
    if (!attachment)
        return true;
    if (!shown.node)
        create(slot, *attachment);
    if (!image(slot))
        return false;

    writePlacement(shown, placementOf(slot));
    writeColor(shown, color() * this->slot(slot).color);
    return true;
}

void SkeletonGlue::create(std::size_t slot, const Attachment& attachment) {
    auto node =
        hooks_.createImage ? hooks_.createImage(attachment) : imageFile(engine_.textures(), attachment);
    if (!node) {
        engine_.console().print("Error creating image: " + attachment.name);
        return;
    }
    node->setAnchor(0.5, 0.5);
    // A normal slot leaves an emitter the blend of its own file.
    if (const Blend blend = data().slots[slot].blend; blend != Blend::Normal)
        setBlend(*node, blend);
    shown_[slot] = {.node = group_.insert(std::move(node)), .attachment = &attachment};
}

void SkeletonGlue::release(std::size_t slot) {
    // The record is emptied first, so that the hook finds the slot without a node; the local copy
    // keeps the node alive until it is removed.
    const Shown shown = std::exchange(shown_[slot], {});
    if (hooks_.destroyImage)
        hooks_.destroyImage(*shown.node, *shown.attachment);
    shown.node->removeSelf();
}

Placement SkeletonGlue::placementOf(std::size_t slot) {
    Shown& shown = shown_[slot];
    const SlotData& slotData = data().slots[slot];
    const WorldPlacement& world = bone(slotData.bone).world;
    Placement own = shown.attachment->placement;
    own.scale = {awayFromZero(own.scale.x), awayFromZero(own.scale.y)};
    Placement placement = world.place(own);
    if (own.rotation == 0 || std::abs(world.scale.x) == std::abs(world.scale.y))
        return placement;

    // Half turns don't matter: -90 and 270 both come to 90. There a bone scale of (2, -1) turns an
    // own scale of (1, 1) into (1, -2): the sizes change places, the signs stay.
    const double tilt = std::fmod(std::abs(own.rotation), 180);
    if (tilt == 90) {
        // A picture that lies on its side is stretched by the bone's other axis.
        placement.scale = {own.scale.x * std::copysign(world.scale.y, world.scale.x),
                           own.scale.y * std::copysign(world.scale.x, world.scale.y)};
    } else if (tilt > kUprightTolerance && tilt <= 180 - kUprightTolerance &&
               !std::exchange(shown.rotationWarning, true)) {
        engine_.console().print(fmt::format(
            "WARNING: Non-uniform bone scaling with attachments not rotated to\n"
            "         cardinal angles will not work as expected with Host.\n"
            "         Bone: {}, slot: {}, \n"
            "         attachment: {}, rotation: {}",
            data().bones[slotData.bone].name, slotData.name, shown.attachment->name, text::fromNumber(tilt)));
    }
    return placement;
}

void SkeletonGlue::writePlacement(Shown& shown, const Placement& placement) {
    Node& node = *shown.node;
    if (const std::optional<Placement>& last = shown.placement) {
        // What others have moved is the difference from the last write: written at x 10 and found
        // at 12, a node wanted at 20 goes to 22.
        node.setPosition(placement.position + (node.position() - last->position));
        node.setRotation(placement.rotation + (node.rotation() - last->rotation));
        if (placement.scale != last->scale)
            node.setScale(rescaled(node.xScale(), last->scale.x, placement.scale.x),
                          rescaled(node.yScale(), last->scale.y, placement.scale.y));
    } else {
        node.setPosition(placement.position);
        node.setRotation(placement.rotation);
        node.setScale(placement.scale.x, placement.scale.y);
    }
    shown.placement = placement;
}

void SkeletonGlue::writeColor(Shown& shown, const Color& color) {
    // An empty record differs from any colour, so a new node is always written to. Alpha goes
    // separately, so that a fade alone doesn't tint again.
    if (const Color opaque = color.withAlpha(1); std::exchange(shown.tint, opaque) != opaque)
        tint(*shown.node, opaque);
    if (std::exchange(shown.alpha, color.a) != color.a)
        shown.node->setAlpha(color.a);
}

void SkeletonGlue::restack() {
    // Nearly always the nodes are in order already, on top of whatever else the group holds.
    auto child = group_.children().rbegin();
    const bool inOrder = std::all_of(drawOrder().rbegin(), drawOrder().rend(), [&](std::size_t slot) {
        return !image(slot) || (child != group_.children().rend() && (child++)->get() == image(slot));
    });
    if (inOrder)
        return;
    for (const std::size_t slot : drawOrder())
        if (Node* node = image(slot))
            group_.insert(*node);
}

void SkeletonGlue::drawBones() {
    if (!boneDrawing_) {
        boneDrawing_ = std::make_shared<Group>();
        for (const BoneData& bone : data().bones) {
            const auto mark = boneDrawing_->add<Group>();
            mark->add<Line>(std::vector<Vec2>{{0, 0}, {bone.length, 0}})->setFillColor({1, 0, 0});
            mark->add<Circle>(kJointRadius)->setFillColor({0, 1, 0});
        }
    }
    // Marks were added in the order of the bones, so one index serves both. Only the sign of the
    // scale is used, which mirrors a mark without stretching it.
    for (std::size_t i = 0; i < data().bones.size(); ++i) {
        const WorldPlacement& world = bone(i).world;
        Node& mark = *boneDrawing_->children()[i];
        mark.setPosition(world.position);
        mark.setRotation(world.rotation);
        mark.setScale(std::copysign(1, world.scale.x), std::copysign(1, world.scale.y));
    }
    group_.insert(boneDrawing_);
}

} // namespace mw::zm
