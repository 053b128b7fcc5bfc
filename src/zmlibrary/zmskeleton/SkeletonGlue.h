#pragma once

#include "engine/skeleton/Skeleton.h"

#include <functional>
#include <memory>

namespace mw {
class Engine;
class Group;
class Node;
} // namespace mw

namespace mw::zm {

/// A skeleton that shows its pose in a group, with one node for each slot that has an attachment.
///
/// A node is made when its slot starts to show an attachment and kept for as long as it does. It is written
/// to only when the pose changes, and then by relative steps, so whatever else moves, tints or fades it
/// stays.
class SkeletonGlue : public Skeleton {
public:
    struct Hooks {
        /// Null is reported, and asked for again at the next update. Without this hook an attachment shows
        /// the image file of its name.
        std::function<std::shared_ptr<Node>(const Attachment&)> createImage;
        /// May make a node fit for another attachment and answer true, to save it from being replaced.
        std::function<bool(Node&, const Attachment&)> modifyImage;
        /// Called before a node is removed.
        std::function<void(Node&, const Attachment&)> destroyImage;
    };

    SkeletonGlue(Engine& engine, std::shared_ptr<const SkeletonData> data, Group& group, Hooks hooks = {});

    /// Computes the world transform and brings the nodes up to date. A hook may call it again.
    void updateDisplay();

    /// The node that a slot shows, or null.
    [[nodiscard]] Node* image(std::size_t slot) const;

    /// Draws the bones over the pictures.
    void setDebug(bool debug) { debug_ = debug; }

private:
    struct Shown {
        std::shared_ptr<Node> node;
        const Attachment* attachment = nullptr;
        /// What was last written to the node.
        std::optional<Placement> placement;
        std::optional<Color> tint;
        std::optional<double> alpha;
        bool rotationWarning = false;
    };

    /// False when the slot has no usable node, which ends the update.
    bool updateSlot(std::size_t slot);
    void create(std::size_t slot, const Attachment& attachment);
    void release(std::size_t slot);
    [[nodiscard]] Placement placementOf(std::size_t slot);
    void writePlacement(Shown& shown, const Placement& placement);
    void writeColor(Shown& shown, const Color& color);
    void restack();
    void drawBones();

    Engine& engine_;
    Group& group_;
    Hooks hooks_;
    std::vector<Shown> shown_;
    std::shared_ptr<Group> boneDrawing_;
    bool debug_ = false;
    bool updating_ = false;
    bool outOfDate_ = false;
};

} // namespace mw::zm
