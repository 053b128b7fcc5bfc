#pragma once

#include "base/Signal.h"
#include "zmlibrary/services/social/SocialNetworkPlugin.h"

#include <set>

namespace mw::zm {

/// By `type` where that is given, else by size.
struct PictureParams {
    std::string userId = "me";
    std::string type;
    /// In content units.
    std::optional<double> width;
    std::optional<double> height;
    bool invalidateCache = false;
};

/// Fetches users' pictures into the temporary directory, outside the request queue and without a token.
/// What it has fetched is remembered for the run.
class ProfilePictures {
public:
    /// Gets nothing when the picture could not be had; from the cache it is called at once.
    using Callback = std::function<void(const std::optional<StoredFile>&)>;

    /// `graphRoot` is what goes before a user's id, its closing slash included.
    ProfilePictures(const CoreServices& services, std::string graphRoot)
        : services_(services), graphRoot_(std::move(graphRoot)) {}

    /// Asks the graph for the picture's address and downloads that.
    void get(const PictureParams& params, Callback callback);
    /// The file has a plain name of our own making, whatever the address holds.
    void download(const std::string& url, bool invalidateCache, Callback callback);

private:
    [[nodiscard]] std::string addressQuery(const PictureParams& params) const;
    void deliver(const Callback& callback, const std::optional<StoredFile>& file) const;
    void keep(Subscription transfer);

    const CoreServices& services_;
    std::string graphRoot_;
    /// Picture addresses by the query that asked for them, and those of them that have been downloaded.
    std::map<std::string, std::string> addresses_;
    std::set<std::string> files_;
    std::vector<Subscription> transfers_;
};

} // namespace mw::zm
