/*
 * Replaces the hosted backend with one that lives in memory. Calls are written to `calls` as text,
 * in the order they come, so a test can check both what was asked and when. Objects and queries
 * refer back to the backend that made them: a saved object adds its line there, and a query reads
 * its pages from `objects` there. A test fills `objects` with hold() and can make one page fail
 * through `failingSkip`.
 */
#pragma once

#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/services/HostedBackend.h"

namespace mw::test {

/// A backend that answers at once, holds `objects` for every query and keeps a line for each call.
class ScriptedBackend : public zm::HostedBackend {
public:
    struct Object : zm::BackendObject {
        explicit Object(ScriptedBackend& backend) : owner(backend) {}
        // A key that was never set gives a null Json and isn't added to `values`.
        Json get(const std::string& key) const override { return values.value(key, Json()); }
        void set(const std::string& key, const Json& value) override { values[key] = value; }
        // Leaves a line with all the values at that moment; the callbacks are dropped, so nothing
        // may wait for them.
        void save(zm::BackendCallbacks) override { owner.calls.push_back("save " + values.dump()); }

        ScriptedBackend& owner;
        Json values = Json::object();
    };

    struct Query : zm::BackendQuery {
        explicit Query(ScriptedBackend& backend) : owner(backend) {}
        void setLimit(int given) override { limit = given; }
        void setSkip(int given) override { skip = given; }
        void find(std::function<void(const zm::BackendObjects&)> success,
                  std::function<void(const Json&)> error) override {
            // Noted before the failure is decided, so a failing page leaves its line too.
            owner.calls.push_back("page " + std::to_string(skip));
            // An empty `failingSkip` equals no number, so by default no page fails.
            if (skip == owner.failingSkip)
                return error(Json{{"code", 124}});
            const auto& all = owner.objects;
            // Both ends are clamped to what is held. With 5 objects and a limit of 2, a skip of 4
            // gives the one object at index 4, and a skip of 6 gives an empty page. A limit left
            // at 0 gives empty pages too.
            const auto first = std::min<std::size_t>(skip, all.size());
            const auto last = std::min<std::size_t>(first + limit, all.size());
            success(zm::BackendObjects(all.begin() + first, all.begin() + last));
        }

        ScriptedBackend& owner;
        int limit = 0;
        int skip = 0;
    };

    static ScriptedBackend& installIn(Engine& engine) {
        const auto backend = std::make_shared<ScriptedBackend>();
        engine.extensions().install<zm::HostedBackend>(backend);
        return *backend;
    }

    void hold(int count) {
        for (int index = 0; index < count; ++index)
            objects.push_back(std::make_shared<Object>(*this));
    }

    void enableLocalDatastore() override { calls.emplace_back("local datastore"); }
    void initialize(const std::string& appId, const std::string& clientKey) override {
        calls.push_back("initialize " + appId + " " + clientKey);
    }
    void enableAutomaticUser() override { calls.emplace_back("automatic user"); }
    std::shared_ptr<zm::BackendObject> currentInstallation() override { return installation; }
    void subscribeToChannel(const std::string& channel) override {
        // The quotes keep an empty channel name visible.
        calls.push_back("channel '" + channel + "'");
    }
    void runCloud(const std::string& function, zm::BackendCallbacks callbacks) override {
        calls.push_back("cloud " + function);
        callbacks.success(Json::object());
    }
    std::shared_ptr<zm::BackendObject> currentUser() override { return nullptr; }
    bool hasSocialNetworkLogin() const override { return false; }
    void logInWithFacebook(zm::BackendCallbacks) override { calls.emplace_back("social login"); }
    bool isLinked(const zm::BackendObject&) const override { return true; }
    void unlink(const zm::BackendObject&, zm::BackendCallbacks) override { calls.emplace_back("unlink"); }

    std::vector<std::string> calls;
    zm::BackendObjects objects;
    // The object only stores the reference here, so handing out `*this` during construction does
    // no harm.
    std::shared_ptr<Object> installation = std::make_shared<Object>(*this);
    std::optional<int> failingSkip;
};

} // namespace mw::test
