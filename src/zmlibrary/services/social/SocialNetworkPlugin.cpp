/*
 * Finds the device's plug-in, hands an exchange to the plug-in method that matches its kind, and
 * blanks token values in text.
 */
#include "zmlibrary/services/social/SocialNetworkPlugin.h"

#include "engine/native/Extensions.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/core/ZMRequire.h"

namespace mw::zm {

// The simulator is tested first. Elsewhere the pointer has an empty owner: dropping it deletes
// nothing, yet it still tests false when there is no extension.
std::shared_ptr<SocialNetworkPlugin> SocialNetworkPlugin::find(const CoreServices& services) {
    if (services.platform.simulator || services.platform.winphone)
        return services.modules.require<SocialNetworkPlugin>(services.platform.simulator ? kDummyPath
                                                                                         : kWinPhonePath);
    // The engine owns an extension, and outlives the library.
    return {std::shared_ptr<void>(), services.engine.extensions().find<SocialNetworkPlugin>()};
}

void startExchange(SocialNetworkPlugin& plugin, SocialTicket ticket, SocialExchange exchange,
                   const Permissions& permissions, const GraphCall& call, const std::string& action) {
    switch (exchange) {
    case SocialExchange::Login:
        return plugin.login(ticket, permissions);
    case SocialExchange::Logout:
        return plugin.logout(ticket);
    case SocialExchange::Graph:
        return plugin.request(ticket, call);
    case SocialExchange::Dialog:
        return plugin.showDialog(ticket, action, call.params);
    }
}

std::string withoutTokens(std::string text) {
    constexpr std::string_view kField = "access_token";
    for (std::size_t at = text.find(kField); at != text.npos; at = text.find(kField, at)) {
        at += kField.size();
        // Skipping the separators covers both forms: access_token=abc&x=1 becomes
        // access_token=hidden&x=1, and a quoted JSON value is replaced between its quotes. If the
        // name is followed directly by another character, as in access_tokens, the text stays as
        // it is.
        const std::size_t value = text.find_first_not_of("\"=: ", at);
        if (value != text.npos && value != at)
            text.replace(value, text.find_first_of("\"& ", value) - value, "hidden");
    }
    return text;
}

} // namespace mw::zm
