#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>

namespace mw {

/// A placement in the skeleton's own space. Rotations add up and scales multiply down the tree, so nothing
/// shears and a scene node can show it exactly. A flip is a negative scale here.
struct WorldPlacement : Placement {
    /// Where something placed in this space ends up.
    [[nodiscard]] Placement place(const Placement& inner) const;

    /// The unit vector of `rotation`.
    Vec2 axis{1, 0};
};

/// The present pose of a skeleton. It draws nothing and knows no time: animations write to it, and it keeps
/// what they wrote.
class Skeleton {
public:
    struct Bone {
        BonePose local;
        /// As of the last `updateWorldTransform`.
        WorldPlacement world;
    };

    struct Slot {
        Color color;
        /// An index into the slot's `attachments`, before the skin has its say.
        int attachment = kNoAttachment;
    };

    /// Starts in the setup pose and the default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    [[nodiscard]] const SkeletonData& data() const { return *data_; }

    /// Bones and slots have the indices of their data.
    [[nodiscard]] Bone& bone(std::size_t index) { return bones_[index]; }
    [[nodiscard]] const Bone& bone(std::size_t index) const { return bones_[index]; }
    [[nodiscard]] Slot& slot(std::size_t index) { return slots_[index]; }
    [[nodiscard]] const Slot& slot(std::size_t index) const { return slots_[index]; }
    /// What the slot shows in the present skin, or null.
    [[nodiscard]] const Attachment* attachmentOf(std::size_t slot) const;

    /// Slot indices, back to front.
    [[nodiscard]] const std::vector<std::size_t>& drawOrder() const { return drawOrder_; }
    void setDrawOrder(const std::vector<std::size_t>& order) { drawOrder_ = order; }

    [[nodiscard]] const Skin& skin() const { return *skin_; }
    /// Throws for a name that the file lacks.
    void setSkin(std::string_view name) { skin_ = &data_->skin(name); }

    /// Multiplies the colour of every slot.
    [[nodiscard]] const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }

    /// Resets bones, slots and the draw order.
    void setToSetupPose();
    void updateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<std::size_t> drawOrder_;
    const Skin* skin_;
    Color color_;
};

} // namespace mw
