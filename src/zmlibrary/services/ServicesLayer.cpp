#include "zmlibrary/services/ServicesLayer.h"

#include "engine/native/DesktopPopups.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/services/InstallReporting.h"
#include "zmlibrary/services/ZMContents/ZMContentBlockedVersion.h"
#include "zmlibrary/services/ZMContents/ZMContentParentalGate.h"
#include "zmlibrary/services/ZMContents/ZMContentYearPicker.h"
#include "zmlibrary/services/links/ZMInterAppCommunication.h"
#include "zmlibrary/services/links/ZMMoreGames.h"
#include "zmlibrary/services/prompts/PromptModules.h"
#include "zmlibrary/services/prompts/ZMInteractionManager.h"
#include "zmlibrary/services/prompts/ZMRating.h"
#include "zmlibrary/services/social/DummyFacebook.h"
#include "zmlibrary/services/social/ZMFB.h"
#include "zmlibrary/services/social/ZMFBService.h"
#include "zmlibrary/services/winphone/WinPhoneServices.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {
namespace {

// Looked up afresh at each call. Parts hands DesktopPopups a function that calls this, not
// finished texts, so they can follow a change of language.
DesktopPopups::Texts desktopTexts(const ZMI18n& i18n) {
    return {.language = i18n.getLocale(),
            .close = i18n.t("ZM Generic Close"),
            .cancel = i18n.t("ZMShare Cancel"),
            .shareTitle = i18n.t("ZMShare Title"),
            .shareConfirm = i18n.t("ZMShare Confirm"),
            .pictureSaved = i18n.t("ZMShare Picture Saved"),
            .pictureNotSaved = i18n.t("ZMShare Picture Not Saved"),
            .textCopied = i18n.t("ZMShare Text Copied"),
            .textNotCopied = i18n.t("ZMShare Text Not Copied")};
}

// An installed Popups extension wins over the desktop one, which Parts builds in either case. The
// choice is made once, as `services` is initialised.
Popups& installedOr(Popups& desktop, Engine& engine) {
    Popups* const installed = engine.extensions().find<Popups>();
    return installed ? *installed : desktop;
}

} // namespace

/// In dependency order. `services` names the parts before they exist; a constructor uses only those above it.
struct ServicesLayer::Parts {
    // Moves what it needs out of `config` but leaves blockedVersion, which the layer's constructor
    // still uses afterwards.
    Parts(const MonetisationServices& below, ServicesConfig& config)
        : links(std::move(config.links)),
          desktop(below.engine, {.appName = below.build.appName,
                                 .storePage = links.storePage,
                                 .texts = [&i18n = below.i18n] { return desktopTexts(i18n); }}),
          services{below,
                   links,
                   installedOr(desktop, below.engine),
                   interactions,
                   rating,
                   moreGames,
                   localNotifications,
                   fb,
                   interApp},
          interactions(services, std::move(config.interactions)), rating(services, config.rating),
          moreGames(services, std::move(config.moreGames)), installReport(below),
          localNotifications(below, std::move(config.localNotifications)), fb(services, std::move(config.fb)),
          interApp(services, std::move(config.siblingGames), std::move(config.sealingKey)) {}

    // Members are built in the order of these declarations, whatever the initialiser list says.
    // This one must stay first: `desktop` reads its storePage and `services` refers to it.
    ZMLinksConfig links;
    DesktopPopups desktop;
    // Refers to its neighbours in this object, so Parts must never be copied or moved to another
    // address.
    LibraryServices services;
    ZMInteractionManager interactions;
    ZMRating rating;
    ZMMoreGames moreGames;
    // Not reachable through `services`: its constructor schedules the report, and it is kept here
    // for its timer.
    ZMRegister installReport;
    ZMLocalNotifications localNotifications;
    ZMFB fb;
    ZMInterAppCommunication interApp;
};

ServicesLayer::ServicesLayer(const MonetisationServices& below, ServicesConfig config) {
    DummyFacebook::provide(below);
    // Reads the appId before Parts moves config.fb away.
    provideWinPhoneWrappers(below, config.fb.appId);
    parts_ = std::make_unique<Parts>(below, config);
    // From here on services() is usable; before parts_ is set it would dereference null.
    providePrompts(services());
    ZMContentBlockedVersion::provide(services(), std::move(config.blockedVersion));
    providePage<ZMContentParentalGate>(services());
    providePage<ZMContentYearPicker>(services());
    ZMFBService::provideSingleton(services());
}

// Defined here because destroying parts_ needs the complete type of Parts.
ServicesLayer::~ServicesLayer() = default;

// The reference is good only as long as this layer lives.
const LibraryServices& ServicesLayer::services() const {
    return parts_->services;
}

} // namespace mw::zm
