#include "zmlibrary/services/ZMParse.h"

#include "base/Json.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/core/util/SafeCall.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/RemoteNotifications.h"

namespace mw::zm {
namespace {

constexpr Milliseconds kDummyDelay = 500ms;

struct Pages : std::enable_shared_from_this<Pages> {
    ZMParse::FindAll params;
    BackendObjects found;
    int skip = 0;

    void next() {
        params.query->setLimit(params.step);
        params.query->setSkip(skip);
        params.query->find(
            [self = shared_from_this()](const BackendObjects& page) {
                self->found.insert(self->found.end(), page.begin(), page.end());
                if (std::ssize(page) < self->params.step) {
                    if (self->params.success)
                        self->params.success(self->found);
                    return;
                }
                self->skip += self->params.step;
                self->next();
            },
            [self = shared_from_this()](const Json& error) {
                if (self->params.error)
                    self->params.error(error);
            });
    }
};

} // namespace

const std::map<std::string_view, int, std::less<>> ZMParse::kErrorCodes = {
    {"OtherCause", -1},
    {"ObjectNotFound", 101},
    {"MissingObjectId", 104},
    {"ObjectTooLarge", 116},
    {"Timeout", 124},
    {"InvalidEmailAddress", 125},
    {"DuplicateValue", 137},
    {"ScriptFailed", 141},
    {"ValidationFailed", 142},
    {"RequestLimitExceeded", 155},
    {"UsernameMissing", 200},
    {"PasswordMissing", 201},
    {"UsernameTaken", 202},
    {"EmailTaken", 203},
    {"EmailMissing", 204},
    {"EmailNotFound", 205},
    {"SessionMissing", 206},
    {"MustCreateUserThroughSignup", 207},
    {"AccountAlreadyLinked", 208},
    {"InvalidSessionToken", 209},
    {"LinkedIdMissing", 250},
    {"InvalidLinkedSession", 251},
    {"UserIsMissing", 8800},
    {"UserIsNotAuthenticated", 8801},
    {"UserIsNotOwnerOfObject", 8802},
    {"MultipleActiveSessions", 8900},
};

Json BackendObjectProxy::get(const std::string& key) const {
    return object_->get(key);
}

void BackendObjectProxy::set(const std::string& key, const Json& value) const {
    object_->set(key, value);
}

ZMParse::ZMParse(const LibraryServices& services, ZMParseConfig config)
    : services_(services), backend_(services.engine.extensions().find<HostedBackend>()) {
    if (!config.userVersion)
        throw Error("ZMParse :: ERROR :: Bad ZMParseConfig.userVersion, expected number, got nil instead.");
    // The stand-in has no client to set up, no installation and no push channel.
    if (!backend_) {
        services.engine.console().print(
            "ZMParse :: Warning :: The backend plug-in is unavailable, so DummyZMParse is used.");
        return;
    }

    if (config.enableLocalDatastore)
        backend_->enableLocalDatastore();
    backend_->initialize(config.appId, config.clientKey);
    if (config.enableAutomaticUser)
        backend_->enableAutomaticUser();
    saveInstallation();

    if (auto* const notifications = services.engine.extensions().find<RemoteNotificationsExtension>();
        notifications && services.platform.ios)
        tokens_ =
            notifications->listen({.onRegistered =
                                       [this](const std::string& token) {
                                           if (const auto installation = backend_->currentInstallation()) {
                                               installation->set("deviceToken", token);
                                               installation->save();
                                           }
                                       },
                                   .onNotification = [](const auto&) {}});
}

void ZMParse::saveInstallation() {
    safeCall(services_.engine.events(), [this] {
        const auto installation = backend_->currentInstallation();
        if (!installation)
            throw Error("ZMParse :: ERROR :: The current installation is not a backend object.");
        installation->save();
    });
}

void ZMParse::registerPush() {
    if (!backend_)
        return;
    if (services_.platform.ios) {
        if (auto* const notifications = services_.engine.extensions().find<RemoteNotificationsExtension>())
            notifications->registerForRemoteNotifications();
    } else if (services_.platform.android) {
        backend_->subscribeToChannel("");
    }
}

void ZMParse::findAll(FindAll params) {
    if (!backend_ || !params.query)
        return;
    const auto pages = std::make_shared<Pages>();
    pages->params = std::move(params);
    pages->next();
}

void ZMParse::fail(BackendCallbacks callbacks) {
    services_.engine.timers()
        .after(kDummyDelay,
               [alive = std::weak_ptr(existence_), error = std::move(callbacks.error)] {
                   if (!alive.expired() && error)
                       error(Json::object());
               })
        .detach();
}

void ZMParse::runCloud(const std::string& function, BackendCallbacks callbacks) {
    backend_ ? backend_->runCloud(function, std::move(callbacks)) : fail(std::move(callbacks));
}

std::shared_ptr<BackendObject> ZMParse::currentUser() {
    return backend_ ? backend_->currentUser() : nullptr;
}

void ZMParse::logInWithFacebook(BackendCallbacks callbacks) {
    backend_ && backend_->hasSocialNetworkLogin() ? backend_->logInWithFacebook(std::move(callbacks))
                                                  : fail(std::move(callbacks));
}

bool ZMParse::isLinked(const BackendObject& user) const {
    return backend_ && backend_->hasSocialNetworkLogin() && backend_->isLinked(user);
}

void ZMParse::unlink(const BackendObject& user, BackendCallbacks callbacks) {
    backend_ && backend_->hasSocialNetworkLogin() ? backend_->unlink(user, std::move(callbacks))
                                                  : fail(std::move(callbacks));
}

std::function<void(const Json&)> ZMParse::callCallback(std::string_view field,
                                                       const BackendCallbacks* callbacks) {
    const auto* const handler = !callbacks           ? nullptr
                                : field == "success" ? &callbacks->success
                                : field == "error"   ? &callbacks->error
                                                     : nullptr;
    if (!handler || !*handler)
        return [](const Json&) {};
    return *handler;
}

BackendCallbacks ZMParse::combineCallbacks(const BackendCallbacks* first, const BackendCallbacks* second) {
    const auto both = [&](std::string_view field) {
        return
            [first = callCallback(field, first), second = callCallback(field, second)](const Json& answer) {
                first(answer);
                second(answer);
            };
    };
    return {.success = both("success"), .error = both("error")};
}

BackendObjectProxy ZMParse::createProxy(std::shared_ptr<BackendObject> object) {
    return BackendObjectProxy(std::move(object));
}

std::map<std::string, BackendObjectProxy>
ZMParse::createTableProxy(const std::map<std::string, std::shared_ptr<BackendObject>>& objects) {
    std::map<std::string, BackendObjectProxy> proxies;
    for (const auto& [name, object] : objects)
        proxies.emplace(name, createProxy(object));
    return proxies;
}

} // namespace mw::zm
