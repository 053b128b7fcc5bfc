#include "game/Avatar/AvatarSkeleton.h"

#include "engine/system/EventBus.h"
#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {

AvatarSkeleton::AvatarSkeleton(const zm::SkeletonServices& services, zm::SkeletonConfig skeletonConfig,
                               const std::vector<std::string>& defaultGroups)
    : ZMGameObject(services), services_(services), skeletonConfig_(std::move(skeletonConfig)) {
    for (const std::string& name : defaultGroups)
        skeletonConfig_.customAttachmentConfigs.group[name] = [this, name] {
            return buildDefaultGroup(name);
        };
}

void AvatarSkeleton::setAnimationByName(std::string_view name, bool loop, int track) {
    if (const auto skeleton = skeleton_.lock())
        skeleton->setAnimationByName(name, loop, track);
    refreshAvatarElements();
}

void AvatarSkeleton::setToSetupPose() {
    if (const auto skeleton = skeleton_.lock())
        skeleton->setToSetupPose();
    refreshAvatarElements();
}

bool AvatarSkeleton::hasAnimation(std::string_view name) const {
    const auto skeleton = skeleton_.lock();
    return skeleton && skeleton->hasAnimation(name);
}

void AvatarSkeleton::onStart() {
    // Any frame may give a slot a new picture, which must not be seen before it has its colour. This only
    // follows what the frame did to the skeleton, so it is ambient: the skeleton's own pace is the figure's.
    EventBus& events = services_.engine.events();
    Subscription follower =
        events.listen<LateFrameEvent>([this](LateFrameEvent) { refreshAvatarElements(); });
    events.setAmbient<LateFrameEvent>(follower, true);
    whileAlive(std::move(follower));
}

void AvatarSkeleton::fillView(Group& view) {
    skeleton_ = weakNode(*gameObject_insert(view.add<zm::ZMSkeleton>(services_, skeletonConfig_)));
}

void AvatarSkeleton::show(AvatarElement& child, Group&) {
    if (Node* object = skeleton_.lock()->getObjectFromSlot(child.slot))
        place(child, *object);
}

std::shared_ptr<Node> AvatarSkeleton::buildDefaultGroup(const std::string& slotName) {
    // Not tintable, or the colour of its slot would wash the dye out of what it holds.
    auto group = std::make_shared<Group>();
    if (const auto child = slots().getElementFromSlot(slotName))
        place(*child, *group);
    return group;
}

void AvatarSkeleton::place(AvatarElement& child, Node& object) {
    child.placeIn(object);
    if (auto* nested = dynamic_cast<ZMGameObject*>(&child); nested && nested->gameObject_parent() != this)
        gameObject_insert(*nested);
}

void AvatarSkeleton::refreshAvatarElements() {
    const auto skeleton = skeleton_.lock();
    if (!skeleton)
        return;
    // A default group is filled by its builder.
    for (const auto& [slotName, child] : slots().getElements())
        if (!skeletonConfig_.customAttachmentConfigs.group.contains(slotName))
            show(*child, *skeleton);
}

} // namespace mw::game
