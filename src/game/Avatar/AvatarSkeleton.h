#pragma once

#include "game/Avatar/AvatarElement.h"
#include "zmlibrary/zmskeleton/SkeletonConfig.h"

namespace mw::zm {
struct SkeletonServices;
}

namespace mw::game {

/// An animated figure. A child's slot is a slot of the skeleton: one of the default groups, which take
/// drawings, or a plain one, whose picture a colour tints.
class AvatarSkeleton final : public AvatarContainer, public zm::ZMGameObject {
public:
    AvatarSkeleton(const zm::SkeletonServices& services, zm::SkeletonConfig skeletonConfig,
                   const std::vector<std::string>& defaultGroups);

    /// These do nothing while there is no view.
    void setAnimationByName(std::string_view name, bool loop = false, int track = 0);
    void setToSetupPose();
    [[nodiscard]] bool hasAnimation(std::string_view name) const;

private:
    void onStart() override;
    void fillView(Group& view) override;
    void show(AvatarElement& child, Group& view) override;

    [[nodiscard]] std::shared_ptr<Node> buildDefaultGroup(const std::string& slotName);
    void place(AvatarElement& child, Node& object);
    void refreshAvatarElements();

    const zm::SkeletonServices& services_;
    zm::SkeletonConfig skeletonConfig_;
    std::weak_ptr<zm::ZMSkeleton> skeleton_;
};

} // namespace mw::game
