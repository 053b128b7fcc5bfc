/*
 * Shows one skeleton animation in the middle of the screen, set up entirely in the constructor.
 */
#include "game/Screens/ContentLoading/ContentLoading.h"

#include "zmlibrary/zmskeleton/ZMSkeleton.h"

namespace mw::game {

ContentLoading::ContentLoading(const zm::SkeletonServices& services, zm::ZMContentStack& stack,
                               zm::Route route)
    : Content(stack, std::move(route)) {
    // The looping "idle" has track 1 to itself, so that it can run alongside "shadow_on" without
    // replacing it.
    const zm::SkeletonConfig animation{
        .json = "assets/ContentPopupPurchaseFeedback/ContentVideoSuccessful.json",
        .playOnStart = {{"shadow_on"}, {.animation = "idle", .loop = true, .track = 1}}};
    gameObject_insert(add<zm::ZMSkeleton>(services, animation))->setPosition(services.screen.center());
}

} // namespace mw::game
