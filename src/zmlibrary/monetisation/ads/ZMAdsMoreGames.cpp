/*
 * Draws a network by weight and asks it to put up its wall, and can have the weighted networks
 * cache theirs beforehand. What a network reports comes back through the handlers given to the
 * roster: a close is passed on as a notification, and a failure counts as a close followed by an
 * alert.
 */
#include "zmlibrary/monetisation/ads/ZMAdsMoreGames.h"

#include "engine/native/Dialogs.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {
namespace {

bool hasWeight(const AdNetwork* network) {
    // A network of weight 0 may sit in the roster, but it is not preloaded and does not make
    // hasMoreGamesNetwork true.
    return network->getConfiguration(AdType::MoreGames).weight > 0;
}

} // namespace

ZMAdsMoreGames::ZMAdsMoreGames(const StorageServices& services, NetworkLoader& loader)
    : services_(services),
      roster_(services.engine, loader, AdType::MoreGames,
              {.moreGames = {{.close = [this] { onClosed(); }, .fail = [this] { onFailed(); }}}}),
      timers_(services.timers) {}

void ZMAdsMoreGames::setConfiguration(const MoreGamesConfig& config) {
    if (config.cache)
        timers_.after(config.delayCacheFor, [this] { preload(); });
}

bool ZMAdsMoreGames::hasMoreGamesNetwork() const {
    return std::ranges::any_of(roster_.networks(), hasWeight);
}

void ZMAdsMoreGames::showMoreGames() {
    if (AdNetwork* const network =
            drawByWeight(services_.engine.random(), roster_.networks(), AdType::MoreGames))
        safeCall(services_.engine.events(), [&] { network->module().showMoreGames(); });
}

void ZMAdsMoreGames::preload() {
    for (AdNetwork* network : roster_.networks())
        if (hasWeight(network))
            safeCall(services_.engine.events(), [&] { network->module().enableMoreGamesCache(); });
}

void ZMAdsMoreGames::onClosed() {
    services_.notifications.notify(kMoreGamesClosedNotification);
}

void ZMAdsMoreGames::onFailed() {
    // The closed notification goes out on failure too, so code that waits for the wall to go away
    // carries on.
    onClosed();
    const ZMI18n& i18n = services_.i18n;
    services_.engine.dialogs().showAlert({.title = i18n.t("ZMMoreGames Title"),
                                          .message = i18n.t("ZM Generic Request Error Description"),
                                          .buttons = {i18n.t("ZM Generic Confirm")}});
}

} // namespace mw::zm
