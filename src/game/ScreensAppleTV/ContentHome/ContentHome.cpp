/*
 * Builds the whole home room once, in the constructor, and leaves it unchanged from then on. One
 * group at the screen's centre holds the background, the scenery skeleton and the stylesheet's
 * objects, so each object's position counts from that centre. No message handler is overridden,
 * which leaves the base class's push as the way out.
 */
#include "game/ScreensAppleTV/ContentHome/ContentHome.h"

#include "game/Screens/ContentHome/HomeRoom.h"
#include "game/ScreensAppleTV/TelevisionStylesheet.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game::television {

namespace styles = TelevisionStylesheet;

ContentHome::ContentHome(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route)
    : Receiver(services, stack, std::move(route)) {
    const auto room = add<Group>();
    room->setPosition(services.screen.center());
    room->insert(services.style.newImage(styles::kHomeBackground));
    gameObject_insert(room->add<zm::ZMSkeleton>(services, HomeRoom::scenery("ContentHomeLandscape")));

    // The objects are button skeletons, which ask for a label factory; this one answers with an
    // empty group.
    const auto noLabel = [] { return std::make_shared<Group>(); };
    for (const styles::RoomObject& object : styles::kRoomObjects) {
        const auto button = gameObject_insert(
            room->add<zm::ButtonSkeleton>(services, HomeRoom::object(object.skeleton, object.size, noLabel)));
        button->setPosition(object.position);
        button->setScale(styles::kRoomObjectScale);
    }
}

} // namespace mw::game::television
