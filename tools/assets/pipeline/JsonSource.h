#pragma once

#include "assets/pipeline/Sources.h"
#include "base/Json.h"

namespace mw::tools {

/// Parses the file and hands it to `read`. A syntax error, a missing key or a wrong type names the file.
template <typename Read>
auto readJsonSource(const fs::path& file, Read read) {
    try {
        return read(Json::parse(readSource(file)));
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        throw SourceError(file, reason.substr(reason.find("] ") + 2));
    }
}

} // namespace mw::tools
