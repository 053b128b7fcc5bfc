/*
 * Answers each request for a constant from the remote container once that has loaded, and from the
 * merged default files until then. The getters ask bridge() for the remote side and defaultOf()
 * for the shipped one. Single values are chosen when they are asked for, while a table becomes a
 * view that checks its fields as they are read. The defaults are read from the resources on first
 * need and then shared by all later calls and views.
 */
#include "zmlibrary/storage/ZMTagsManager.h"

#include "base/Console.h"
#include "base/Json.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/core/tables/ZMTable.h"
#include "zmlibrary/storage/documents/TableBackend.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace mw::zm {
namespace {

// Lists and objects are both "table", and whole and fractional numbers are both "number", so a
// remote 2 fits a default of 2.5.
std::string_view typeOf(const Json& value) {
    if (value.is_null())
        return "nil";
    return value.is_structured() ? "table" : value.type_name();
}

const Json& expectType(const Json& value, std::string_view name, std::string_view type) {
    if (typeOf(value) != type)
        throw Error(fmt::format("Default value for '{}' with wrong type. Expected '{}', got '{}'", name, type,
                                typeOf(value)));
    return value;
}

// The rule holds both tables by shared pointer, so the references it returns outlive the call.
// With a default of 5, a remote text "5" is reported and 5 is read; where the default is false or
// absent, the remote value passes whatever its type.
ZMTableProxy::ReadRule typeRule(std::string key, std::shared_ptr<const Json> source,
                                std::shared_ptr<const Json> defaults, Diagnostics& diagnostics) {
    return [=, &diagnostics](std::string_view field) -> const Json& {
        const Json& value = valueAt(*source, field);
        const Json& fallback = valueAt(*defaults, field);
        if (fallback.is_null() || fallback == false || typeOf(value) == typeOf(fallback))
            return value;
        diagnostics.reportError(fmt::format(
            "ZMTagsManager: GTM table '{}' has value with wrong type in key '{}'. Expected '{}' got '{}'",
            key, field, typeOf(fallback), typeOf(value)));
        return fallback;
    };
}

} // namespace

TagsTable::TagsTable(const std::string& key, std::shared_ptr<const Json> source,
                     const std::shared_ptr<const Json>& defaults, Diagnostics& diagnostics)
    : ZMTableProxy(defaults, typeRule(key, std::move(source), defaults, diagnostics)) {}

double TagsTable::number(std::string_view field) const {
    return expectType((*this)[field], field, "number").get<double>();
}

int TagsTable::integer(std::string_view field) const {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, since converting a double outside the range of int is undefined:
    // 3e9 becomes 2147483647. A fraction is cut off, so 2.9 becomes 2.
    return static_cast<int>(std::clamp<double>(number(field), Limits::min(), Limits::max()));
}

bool TagsTable::boolean(std::string_view field) const {
    // A default of false puts no type on its field, so anything may come.
    const Json& value = (*this)[field];
    // Only null and false read as false; a number reads as true, even 0.
    return !value.is_null() && value != false;
}

std::string TagsTable::text(std::string_view field) const {
    return expectType((*this)[field], field, "string").get<std::string>();
}

ZMTagsManager::ZMTagsManager(ZMTagsManagerConfig config, TableBackend& files, ZMRequire& modules,
                             Diagnostics& diagnostics)
    : config_(std::move(config)), files_(files), modules_(modules), diagnostics_(diagnostics) {}

TagsTable ZMTagsManager::getTable(const std::string& key) {
    // A default table is required even when there is a remote one, as it gives the view its keys
    // and types. This call also has to come first, because it fills defaults_, which the next line
    // shares.
    const Json& table = defaultOf(key, "table");
    // Points at the one table but shares ownership of the whole merged document, so the view needs
    // no copy and its defaults can't disappear under it.
    const std::shared_ptr<const Json> defaults(defaults_, &table);
    const auto remote = getTableWithoutDefault(key);
    return {key, remote ? remote : defaults, defaults, diagnostics_};
}

std::string ZMTagsManager::getString(const std::string& key) {
    const auto remote = bridge();
    const std::string value = remote ? remote->getString(key).value_or("") : "";
    return value.empty() ? defaultOf(key, "string").get<std::string>() : value;
}

double ZMTagsManager::getNumber(const std::string& key) {
    const auto remote = bridge();
    const auto value = remote ? remote->getNumber(key) : std::nullopt;
    // Presence decides, not the value: a remote 0 is returned as it is.
    return value ? *value : defaultOf(key, "number").get<double>();
}

std::optional<bool> ZMTagsManager::getBoolean(const std::string& key) {
    const auto remote = bridge();
    return remote ? remote->getBoolean(key) : defaultOf(key, "boolean").get<bool>();
}

std::shared_ptr<const Json> ZMTagsManager::getTableWithoutDefault(const std::string& key) {
    const auto remote = bridge();
    return remote ? remote->getTable(key) : nullptr;
}

RemoteConstantsOffered RemoteConstantsOffered::offer(ZMRequire& modules,
                                                     std::function<std::shared_ptr<RemoteConstants>()> load) {
    // An empty `load` leaves the path without a provider, which bridge() takes as having no remote
    // side.
    if (load)
        modules.provide<RemoteConstants>(RemoteConstants::kModulePath, std::move(load));
    return {};
}

std::shared_ptr<RemoteConstants> ZMTagsManager::bridge() {
    // The loader remembers a miss, and the bridge may yet be provided by a layer that is built later.
    if (!modules_.isProvided(RemoteConstants::kModulePath))
        return nullptr;
    const auto module = modules_.require<RemoteConstants>(RemoteConstants::kModulePath);
    // Checked on each call, so that the getters go over from the defaults to the remote values as
    // soon as the container has loaded.
    return module && module->hasLoaded() ? module : nullptr;
}

const Json& ZMTagsManager::defaultOf(const std::string& key, std::string_view type) {
    // The member is set only when all files are merged, so a throw on the way leaves it empty and
    // the next call starts again. Once set it is not replaced, which keeps the references given
    // out valid.
    if (!defaults_) {
        Json merged = Json::object();
        for (const std::string& file : config_.fileList)
            ZMTable::merge(merged, files_.readRecord(file, Directory::Resource));
        defaults_ = std::make_shared<const Json>(std::move(merged));
    }
    return expectType(member(*defaults_, key), key, type);
}

} // namespace mw::zm
