#pragma once

#include "engine/time/Timers.h"
#include "zmlibrary/services/HostedBackend.h"
#include "zmlibrary/services/ServiceConfigs.h"

#include <map>
#include <optional>
#include <string_view>

namespace mw::zm {

struct LibraryServices;

/// Reads and writes the values of one backend object by their keys.
class BackendObjectProxy {
public:
    explicit BackendObjectProxy(std::shared_ptr<BackendObject> object) : object_(std::move(object)) {}

    [[nodiscard]] Json get(const std::string& key) const;
    void set(const std::string& key, const Json& value) const;

private:
    std::shared_ptr<BackendObject> object_;
};

/// Prepares the hosted backend's client for the app, and saves the device's installation. Without the
/// plug-in it stands in for it: then cloud functions and the social-network login fail, half a second later.
class ZMParse {
public:
    static const std::map<std::string_view, int, std::less<>> kErrorCodes;

    struct FindAll {
        std::shared_ptr<BackendQuery> query;
        int step = 100;
        /// Once, with every object of every page.
        std::function<void(const BackendObjects&)> success;
        /// With the error of the first page that failed; the search ends there.
        std::function<void(const Json&)> error;
    };

    /// A missing `userVersion` is an error.
    ZMParse(const LibraryServices& services, ZMParseConfig config);

    [[nodiscard]] bool isDummy() const { return backend_ == nullptr; }

    /// On iOS asks the platform for a push token, which goes on the installation; on Android subscribes
    /// the installation to the backend's channel "".
    void registerPush();

    /// Runs the query page after page, and hands over every object that it finds.
    void findAll(FindAll params);

    void runCloud(const std::string& function, BackendCallbacks callbacks);
    [[nodiscard]] std::shared_ptr<BackendObject> currentUser();
    void logInWithFacebook(BackendCallbacks callbacks);
    [[nodiscard]] bool isLinked(const BackendObject& user) const;
    void unlink(const BackendObject& user, BackendCallbacks callbacks);

    /// The handler of that name, or one that does nothing.
    [[nodiscard]] static std::function<void(const Json&)> callCallback(std::string_view field,
                                                                       const BackendCallbacks* callbacks);
    /// Each calls the first one's handler of its name, then the second one's.
    [[nodiscard]] static BackendCallbacks combineCallbacks(const BackendCallbacks* first,
                                                           const BackendCallbacks* second);

    [[nodiscard]] static BackendObjectProxy createProxy(std::shared_ptr<BackendObject> object);
    /// Read-only: the objects themselves stay writable through their proxies.
    [[nodiscard]] static std::map<std::string, BackendObjectProxy>
    createTableProxy(const std::map<std::string, std::shared_ptr<BackendObject>>& objects);

private:
    void saveInstallation();
    void fail(BackendCallbacks callbacks);

    const LibraryServices& services_;
    HostedBackend* backend_;
    Subscription tokens_;
    std::shared_ptr<void> existence_ = std::make_shared<char>();
};

} // namespace mw::zm
