/// What a skeleton file holds (see docs/skeletons.md). It never changes once read, so skeletons share it.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/Batch.h"
#include "engine/skeleton/Animation.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {

/// Where something sits in the space of a bone.
struct Placement {
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
};

struct BonePose : Placement {
    bool flipX = false;
    bool flipY = false;
};

struct BoneData {
    std::string name;
    /// Always an earlier bone; absent for the root.
    std::optional<std::size_t> parent;
    BonePose setup;
    double length = 0;
};

/// A picture, or another thing to show, by its name and the place of its centre.
struct Attachment {
    /// Empty for a stand-in that only skins fill.
    std::string name;
    Placement placement;
};

inline constexpr int kNoAttachment = -1;

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    Color color;
    Blend blend = Blend::Normal;
    /// All that the slot can show without a skin.
    std::vector<Attachment> attachments;
    /// The index of the one in the setup pose.
    int attachment = kNoAttachment;
};

struct Skin {
    std::string name;
    /// By the index of the slot and the index of the attachment that is replaced.
    std::map<std::pair<std::size_t, int>, Attachment> replacements;
};

struct SkeletonData {
    std::string fileName;
    /// As the file declares it, whatever scale it was read at.
    Size declaredSize;
    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    /// The first is "default".
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    [[nodiscard]] std::optional<std::size_t> findBone(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> findSlot(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> findSkin(std::string_view name) const;
    [[nodiscard]] std::optional<std::size_t> findAnimation(std::string_view name) const;

    /// These throw for a name that the file lacks.
    [[nodiscard]] const Skin& skin(std::string_view name) const;
    [[nodiscard]] const Animation& animation(std::string_view name) const;
};

} // namespace mw
