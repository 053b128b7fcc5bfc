#pragma once

#include "zmlibrary/services/ServiceConfigs.h"
#include "zmlibrary/services/links/ZMDataAuth.h"
#include "zmlibrary/services/links/ZMURLSchemeHandler.h"

namespace mw::zm {

struct LibraryServices;

/// Opens the maker's other games with a sealed message that names this one, or else their store pages.
class ZMInterAppCommunication {
public:
    /// Also gives analytics the means to check who opened this game.
    ZMInterAppCommunication(const LibraryServices& services, ZMInterAppCommunicationConfig games,
                            std::string sealingKey);

    /// A name that is not configured does nothing.
    void redirectTo(std::string_view name) const;
    void redirectTo(std::string_view name, const Json& data, const Json& types) const;
    void redirectTo(const SiblingGame& game, const Json& data, const Json& types) const;

    [[nodiscard]] const ZMDataAuth& dataAuth() const { return dataAuth_; }
    [[nodiscard]] const ZMURLSchemeHandler& urlSchemeHandler() const { return urlSchemeHandler_; }

private:
    const LibraryServices& services_;
    ZMInterAppCommunicationConfig games_;
    ZMDataAuth dataAuth_;
    ZMURLSchemeHandler urlSchemeHandler_;
};

} // namespace mw::zm
