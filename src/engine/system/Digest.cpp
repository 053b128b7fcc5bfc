#include "engine/system/Digest.h"

#include "base/Error.h"
#include "engine/system/Encoding.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace mw::digest {
namespace {

using Buffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

const EVP_MD* methodOf(Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::Md5:
        return EVP_md5();
    case Algorithm::Sha1:
        return EVP_sha1();
    case Algorithm::Sha256:
        break;
    }
    return EVP_sha256();
}

} // namespace

std::string hex(Algorithm algorithm, std::string_view bytes) {
    Buffer digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, methodOf(algorithm), nullptr) != 1)
        throw Error("The system does not offer this digest");
    return encoding::toHex(std::string(digest.begin(), digest.begin() + size));
}

std::string hmac(Algorithm algorithm, std::string_view key, std::string_view bytes) {
    Buffer digest{};
    unsigned size = 0;
    if (HMAC(methodOf(algorithm), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(),
             &size) == nullptr)
        throw Error("The system does not offer this keyed digest");
    return {digest.begin(), digest.begin() + size};
}

} // namespace mw::digest
