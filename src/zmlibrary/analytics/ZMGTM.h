/// The bridge between the remote constants and the tag manager's native extension.
#pragma once

#include "zmlibrary/core/ZMConfigSelectorByStore.h"
#include "zmlibrary/storage/ZMTagsManager.h"

namespace mw::zm {

struct CoreServices;

/// The native extension that holds a remote container of typed values.
class ZMNTagsManager {
public:
    virtual ~ZMNTagsManager() = default;

    /// Whether the container loaded.
    [[nodiscard]] virtual bool init(const std::string& containerId) = 0;
    /// As JSON text.
    [[nodiscard]] virtual std::optional<std::string> getTable(const std::string& key) = 0;
    [[nodiscard]] virtual std::optional<std::string> getString(const std::string& key) = 0;
    [[nodiscard]] virtual std::optional<double> getNumber(const std::string& key) = 0;
    [[nodiscard]] virtual std::optional<bool> getBoolean(const std::string& key) = 0;
    virtual void pushString(const std::string& key, const std::string& value) = 0;
    virtual void pushNumber(const std::string& key, double value) = 0;
    virtual void pushBoolean(const std::string& key, bool value) = 0;
};

/// Opens the container once, as it is made. Without the extension it answers nothing and does nothing.
class ZMGTM final : public RemoteConstants {
public:
    struct Config {
        /// Indexed with `defaultMappings::gtm`.
        StoreTable containerIds{};
        /// An app that ships no default constants needs no container either.
        bool hasDefaultFiles = false;
    };

    /// Makes the bridge known to the loader, before the storage layer is built from what this returns.
    static RemoteConstantsOffered provide(const CoreServices& services, Config config);

    ZMGTM(const CoreServices& services, const Config& config);

    [[nodiscard]] bool hasLoaded() const override { return loaded_; }
    /// The same object for as long as anybody holds it.
    [[nodiscard]] std::shared_ptr<const Json> getTable(const std::string& key) override;
    [[nodiscard]] std::optional<std::string> getString(const std::string& key) override;
    [[nodiscard]] std::optional<double> getNumber(const std::string& key) override;
    [[nodiscard]] std::optional<bool> getBoolean(const std::string& key) override;

    void pushString(const std::string& key, const std::string& value);
    void pushNumber(const std::string& key, double value);
    void pushBoolean(const std::string& key, bool value);

private:
    ZMNTagsManager* extension_;
    bool loaded_ = false;
    std::map<std::string, std::weak_ptr<const Json>> tables_;
};

} // namespace mw::zm
