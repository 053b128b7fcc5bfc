#include "zmlibrary/services/links/ZMDataAuth.h"

#include "base/Json.h"
#include "engine/system/Digest.h"

namespace mw::zm {

Json ZMDataAuth::secureData(const Json& data) const {
    return secureData(data, Json::object());
}

Json ZMDataAuth::secureData(const Json& data, const Json& types) const {
    const Json contents{{"data", data}, {"options", types}};
    return {{"contents", contents}, {"__hash", sealOf(contents)}};
}

ZMDataAuth::Verdict ZMDataAuth::authenticateData(const Json& sealed) const {
    const Json& contents = member(sealed, "contents");
    const std::string seal = sealOf(contents.is_null() ? Json::object() : contents);
    return {!key_.empty() && textAt(sealed, "__hash") == seal, member(contents, "data")};
}

std::string ZMDataAuth::sealOf(const Json& contents) const {
    return digest::hex(digest::Algorithm::Sha1, key_ + toJsonText(contents));
}

} // namespace mw::zm
