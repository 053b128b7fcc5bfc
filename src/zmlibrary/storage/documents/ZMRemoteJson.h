/// A JSON document from a server, with its last good copy to fall back on.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "engine/system/Files.h"

namespace mw::zm {

struct StorageServices;

namespace ZMRemoteJson {

struct Params {
    std::string url;
    /// With the fresh document or, failing that, the last good one.
    std::function<void(const Json&)> success{};
    /// When there is neither.
    std::function<void()> error{};
    Directory baseDirectory = Directory::Temporary;
};

/// Ending the subscription cancels the download.
Subscription download(const StorageServices& services, Params params);

} // namespace ZMRemoteJson
} // namespace mw::zm
