/// The client of the hosted application backend: an engine plug-in, absent on the desktop.
#pragma once

#include "base/JsonFwd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mw::zm {

/// What a call answers: `success` or `error`, each with the backend's record. Either may be empty.
struct BackendCallbacks {
    std::function<void(const Json&)> success{};
    std::function<void(const Json&)> error{};
};

/// One of the backend's objects.
class BackendObject {
public:
    virtual ~BackendObject() = default;

    /// Null where the key has no value.
    [[nodiscard]] virtual Json get(const std::string& key) const = 0;
    virtual void set(const std::string& key, const Json& value) = 0;
    virtual void save(BackendCallbacks callbacks = {}) = 0;
};

using BackendObjects = std::vector<std::shared_ptr<BackendObject>>;

class BackendQuery {
public:
    virtual ~BackendQuery() = default;

    virtual void setLimit(int limit) = 0;
    virtual void setSkip(int skip) = 0;
    /// Calls one of the two, later.
    virtual void find(std::function<void(const BackendObjects&)> success,
                      std::function<void(const Json&)> error) = 0;
};

class HostedBackend {
public:
    virtual ~HostedBackend() = default;

    virtual void enableLocalDatastore() = 0;
    virtual void initialize(const std::string& appId, const std::string& clientKey) = 0;
    virtual void enableAutomaticUser() = 0;
    /// Null when the device has none.
    [[nodiscard]] virtual std::shared_ptr<BackendObject> currentInstallation() = 0;
    /// Of the current installation.
    virtual void subscribeToChannel(const std::string& channel) = 0;

    virtual void runCloud(const std::string& function, BackendCallbacks callbacks) = 0;
    /// Null while nobody is signed in.
    [[nodiscard]] virtual std::shared_ptr<BackendObject> currentUser() = 0;
    /// Whether the backend can sign users in with the social network, and link them to it.
    [[nodiscard]] virtual bool hasSocialNetworkLogin() const = 0;
    virtual void logInWithFacebook(BackendCallbacks callbacks) = 0;
    [[nodiscard]] virtual bool isLinked(const BackendObject& user) const = 0;
    virtual void unlink(const BackendObject& user, BackendCallbacks callbacks) = 0;
};

} // namespace mw::zm
