/*
 * Holds a JSON object in memory and notifies listeners as its keys change, touching the disk only
 * in the calls that read or overwrite the document. A write passes through writeLocalData() to
 * sendDataNotification(), which picks the path, and on to notifyWithPrefix(), which builds the
 * payload. A new store is empty, so saving before restoreLocalData() replaces the document with
 * whatever memory holds.
 */
#include "zmlibrary/storage/ZMAsyncData.h"

#include "base/Json.h"
#include "zmlibrary/storage/documents/TableBackend.h"

namespace mw::zm {

ZMAsyncData::ZMAsyncData(TableBackend& tables, ZMNotification& notifications, Config config)
    : tables_(tables), notifications_(notifications), config_(std::move(config)),
      data_(std::make_unique<Json>(Json::object())) {}

ZMAsyncData::~ZMAsyncData() = default;

Json ZMAsyncData::peekDataFile(TableBackend& tables, std::string_view key, std::string_view filename) {
    const Json document = tables.readRecord(std::string(filename));
    return key.empty() ? document : member(document, key);
}

const Json& ZMAsyncData::getLocalData(std::string_view key) const {
    return member(*data_, key);
}

void ZMAsyncData::writeLocalData(const std::string& key, const Json& value) {
    // Writing null to an absent key also stops here, as both sides are null. Objects and arrays
    // skip the comparison, so an equal one still notifies.
    if (!value.is_structured() && getLocalData(key) == value)
        return;
    if (value.is_null())
        data_->erase(key);
    else
        (*data_)[key] = value;
    sendDataNotification(key);
}

void ZMAsyncData::clearLocalData() {
    data_->clear();
    notifyAllCurrentData();
}

void ZMAsyncData::restoreLocalData() {
    clearLocalData();
    // Everything is in place before anybody hears of it: a listener that saved half-way would lose the rest.
    const Json saved = tables_.readRecord(config_.filename, config_.shape);
    data_->update(saved);
    for (const auto& [key, value] : saved.items())
        sendDataNotification(key);
}

bool ZMAsyncData::overwriteSavedData() {
    return tables_.write(*data_, config_.filename);
}

bool ZMAsyncData::writeLocalDataAndSave(const std::string& key, const Json& value) {
    writeLocalData(key, value);
    return overwriteSavedData();
}

bool ZMAsyncData::clearLocalDataAndSave() {
    clearLocalData();
    return overwriteSavedData();
}

bool ZMAsyncData::hibernateData() {
    // Saved before clearing, or an empty object would reach the disk. Memory is cleared even when
    // the save fails, so the result is the caller's only sign of it.
    const bool saved = overwriteSavedData();
    clearLocalData();
    return saved;
}

void ZMAsyncData::notifyAllCurrentData() {
    // Listeners may add keys, which a map's walk survives; none is ever taken out.
    for (const auto& [key, path] : config_.dataNotifications)
        sendDataNotification(key);
}

void ZMAsyncData::sendDataNotification(const std::string& key) {
    if (config_.staticFields && !config_.dataNotifications.contains(key))
        return;
    // The look-up adds an empty path for a key that has none, so a key announced once is also
    // covered by later calls of notifyAllCurrentData(), such as the one in clearLocalData().
    const Path& path = config_.dataNotifications[key];
    // A copy, since one listener may change the key before the next has heard.
    const Json value = getLocalData(key);
    if (config_.shouldNotifyNils || !value.is_null())
        notifyWithPrefix(path.empty() ? Path{key} : path, value, key);
}

// With the prefix {"data"} and the path {"gold"}, listeners of data / gold are called.
void ZMAsyncData::notifyWithPrefix(const Path& path, const Json& value, const std::string& key) {
    Path names = config_.notificationsPrefix;
    names.insert(names.end(), path.begin(), path.end());
    const Change change{value, key};
    if (const std::any payload = config_.makePayload ? config_.makePayload(change) : std::any(change);
        payload.has_value())
        notifications_.notify(SignalPath::of(std::move(names)), payload);
}

} // namespace mw::zm
