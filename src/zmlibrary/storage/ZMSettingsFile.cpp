/*
 * Looks a key up in layers: the values held for this run, then the saved record, then the app's
 * defaults. holding() chooses between the first two for the reads, and only the record goes to the
 * disk. write() and remove() drop the run's value before they change the record, so that an older
 * run value can't hide the newer one.
 */
#include "zmlibrary/storage/ZMSettingsFile.h"

#include "base/Json.h"

namespace mw::zm {
namespace {

// The last branch serves std::string, so a type added to PlainSetting needs a branch of its own
// here as well as its instantiations below.
template <class T>
std::optional<T> plainAt(const Json& record, std::string_view key) {
    if constexpr (std::is_same_v<T, bool>)
        return boolAt(record, key);
    else if constexpr (std::is_same_v<T, int>)
        return intAt(record, key);
    else if constexpr (std::is_same_v<T, double>)
        return numberAt(record, key);
    else
        return textAt(record, key);
}

} // namespace

// The run's values start as an empty object and not as null, because the JSON library refuses to
// erase a key from null.
ZMSettingsFile::ZMSettingsFile(TableBackend& tables, EventBus& events, const Json& defaults,
                               const StoredShape& shape)
    : record_(tables, events, "ZMSettingsFile.json", shape), defaults_(std::make_unique<Json>(defaults)),
      forTheRun_(std::make_unique<Json>(Json::object())) {}

// Defined where Json is a complete type, which the unique_ptr members need in order to delete what
// they own.
ZMSettingsFile::~ZMSettingsFile() = default;

// The choice is made by key alone, before any type is looked at. A run value of another kind
// therefore still hides the stored one, and the typed read goes on to the default.
const Json& ZMSettingsFile::holding(std::string_view key) const {
    return member(*forTheRun_, key).is_null() ? record_.data() : *forTheRun_;
}

const Json& ZMSettingsFile::read(std::string_view key) const {
    const Json& stored = member(holding(key), key);
    return stored.is_null() ? member(*defaults_, key) : stored;
}

template <PlainSetting T>
std::optional<T> ZMSettingsFile::read(std::string_view key) const {
    const auto stored = plainAt<T>(holding(key), key);
    return stored ? stored : plainAt<T>(*defaults_, key);
}

// With an app default of 10 and nothing stored, read<int>(key, 0) gives 0 where read<int>(key)
// gives 10.
template <PlainSetting T>
T ZMSettingsFile::read(std::string_view key, T fallback) const {
    return plainAt<T>(holding(key), key).value_or(std::move(fallback));
}

bool ZMSettingsFile::write(std::string_view key, const Json& value, Save when) {
    if (value.is_null())
        return remove(key, when);
    forTheRun_->erase(std::string(key));
    record_.data()[std::string(key)] = value;
    return record_.save(when);
}

template <PlainSetting T>
void ZMSettingsFile::writeForTheRun(std::string_view key, T value) {
    (*forTheRun_)[std::string(key)] = Json(std::move(value));
}

template <PlainSetting T>
bool ZMSettingsFile::write(std::string_view key, T value, Save when) {
    // Json doesn't satisfy PlainSetting, so this picks the overload for Json and doesn't call
    // itself.
    return write(key, Json(std::move(value)), when);
}

bool ZMSettingsFile::remove(std::string_view key, Save when) {
    forTheRun_->erase(std::string(key));
    record_.data().erase(std::string(key));
    return record_.save(when);
}

// The template bodies are visible only here, so callers in other sources link against these
// instantiations, one for each type of PlainSetting.
template std::optional<bool> ZMSettingsFile::read(std::string_view) const;
template std::optional<int> ZMSettingsFile::read(std::string_view) const;
template std::optional<double> ZMSettingsFile::read(std::string_view) const;
template std::optional<std::string> ZMSettingsFile::read(std::string_view) const;

template bool ZMSettingsFile::read(std::string_view, bool) const;
template int ZMSettingsFile::read(std::string_view, int) const;
template double ZMSettingsFile::read(std::string_view, double) const;
template std::string ZMSettingsFile::read(std::string_view, std::string) const;

template bool ZMSettingsFile::write(std::string_view, bool, Save);
template bool ZMSettingsFile::write(std::string_view, int, Save);
template bool ZMSettingsFile::write(std::string_view, double, Save);
template bool ZMSettingsFile::write(std::string_view, std::string, Save);

template void ZMSettingsFile::writeForTheRun(std::string_view, bool);
template void ZMSettingsFile::writeForTheRun(std::string_view, int);
template void ZMSettingsFile::writeForTheRun(std::string_view, double);
template void ZMSettingsFile::writeForTheRun(std::string_view, std::string);

} // namespace mw::zm
