/// Tuning values that a remote service may change, each with a shipped default.
#pragma once

#include "zmlibrary/core/tables/ZMTableProxy.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mw {
class Diagnostics;
}

namespace mw::zm {

class TableBackend;
class ZMRequire;

/// What the tag-manager bridge offers. It is provided to the loader under `kModulePath`, as this type.
class RemoteConstants {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.ZMNatives.ZMGTM";

    virtual ~RemoteConstants() = default;

    [[nodiscard]] virtual bool hasLoaded() const = 0;
    /// Null when the container has no table of that key.
    [[nodiscard]] virtual std::shared_ptr<const Json> getTable(const std::string& key) = 0;
    [[nodiscard]] virtual std::optional<std::string> getString(const std::string& key) = 0;
    [[nodiscard]] virtual std::optional<double> getNumber(const std::string& key) = 0;
    [[nodiscard]] virtual std::optional<bool> getBoolean(const std::string& key) = 0;
};

/// A read-only view of one table of constants. A remote field that is missing or not of its default's type
/// reads as the default, and is reported each time. Nested tables are handed on unchecked.
/// Its keys are those of the default table; `table["field"]` also reads a field that only the remote one has.
class TagsTable : public ZMTableProxy {
public:
    TagsTable(const std::string& key, std::shared_ptr<const Json> source,
              const std::shared_ptr<const Json>& defaults, Diagnostics& diagnostics);

    /// Numbers and texts throw when the field is of another type, which a shipped default rules out.
    [[nodiscard]] double number(std::string_view field) const;
    [[nodiscard]] int integer(std::string_view field) const;
    [[nodiscard]] bool boolean(std::string_view field) const;
    [[nodiscard]] std::string text(std::string_view field) const;
};

/// Made only by offering the tag-manager bridge to the loader. The storage layer is built from one, since its
/// starting credits may be remote constants, so that no start can build it first.
class RemoteConstantsOffered {
public:
    /// Makes `load` the loader's way to the bridge. A start that has no bridge offers none, an empty `load`,
    /// and the constants are their defaults until one is provided.
    [[nodiscard]] static RemoteConstantsOffered offer(ZMRequire& modules,
                                                      std::function<std::shared_ptr<RemoteConstants>()> load);

private:
    RemoteConstantsOffered() = default;
};

struct ZMTagsManagerConfig {
    /// The shipped files of defaults; a later one overrides an earlier one.
    std::vector<std::string> fileList{};
};

/// A getter that has to fall back on a default that is missing, or of another type, throws.
class ZMTagsManager {
public:
    ZMTagsManager(ZMTagsManagerConfig config, TableBackend& files, ZMRequire& modules,
                  Diagnostics& diagnostics);

    [[nodiscard]] TagsTable getTable(const std::string& key);
    /// An empty remote text counts as none.
    [[nodiscard]] std::string getString(const std::string& key);
    [[nodiscard]] double getNumber(const std::string& key);
    /// Once the bridge has loaded its answer stands, even when it has none.
    [[nodiscard]] std::optional<bool> getBoolean(const std::string& key);

    /// The remote table as it comes; null without one.
    [[nodiscard]] std::shared_ptr<const Json> getTableWithoutDefault(const std::string& key);

private:
    /// Null until the remote container is available.
    [[nodiscard]] std::shared_ptr<RemoteConstants> bridge();
    [[nodiscard]] const Json& defaultOf(const std::string& key, std::string_view type);

    ZMTagsManagerConfig config_;
    TableBackend& files_;
    ZMRequire& modules_;
    Diagnostics& diagnostics_;
    std::shared_ptr<const Json> defaults_;
};

} // namespace mw::zm
