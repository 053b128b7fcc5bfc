#include "engine/system/Digest.h"

#include "base/Error.h"
#include "engine/system/Encoding.h"
#include "engine/system/SharedLibrary.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <memory>

namespace mw::digest {
namespace {

using Buffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

/// The cryptography library, loaded when a digest is first asked for: only requests and a few services sign
/// or check what they send, and loading it with the program would keep a megabyte and more of it in memory
/// from the start.
struct CryptoLibrary {
    SharedLibrary library;
    decltype(&::EVP_Digest) digest = nullptr;
    decltype(&::HMAC) hmac = nullptr;
    decltype(&::EVP_md5) md5 = nullptr;
    decltype(&::EVP_sha1) sha1 = nullptr;
    decltype(&::EVP_sha256) sha256 = nullptr;
};

constexpr const char* kCryptoLibraryFile = "libcrypto.so.3";

/// Loaded once, by whichever thread asks first; throws when it can't be.
const CryptoLibrary& cryptoLibrary() {
    static const Result<std::unique_ptr<const CryptoLibrary>> library = loadFunctions<CryptoLibrary>(
        kCryptoLibraryFile,
        {.unloadable = "the cryptography library can't be loaded: ",
         .unusable = "the cryptography library can't be used: "},
        [](const SharedLibrary& found, CryptoLibrary& crypto) -> std::vector<Status> {
            return {found.find(crypto.digest, "EVP_Digest"), found.find(crypto.hmac, "HMAC"),
                    found.find(crypto.md5, "EVP_md5"), found.find(crypto.sha1, "EVP_sha1"),
                    found.find(crypto.sha256, "EVP_sha256")};
        });
    if (!library)
        throw Error("The system does not offer digests: " + library.error());
    return **library;
}

const EVP_MD* methodOf(const CryptoLibrary& crypto, Algorithm algorithm) {
    switch (algorithm) {
    case Algorithm::Md5:
        return crypto.md5();
    case Algorithm::Sha1:
        return crypto.sha1();
    case Algorithm::Sha256:
        break;
    }
    return crypto.sha256();
}

} // namespace

std::string hex(Algorithm algorithm, std::string_view bytes) {
    const CryptoLibrary& crypto = cryptoLibrary();
    Buffer digest{};
    unsigned size = 0;
    if (crypto.digest(bytes.data(), bytes.size(), digest.data(), &size, methodOf(crypto, algorithm),
                      nullptr) != 1)
        throw Error("The system does not offer this digest");
    return encoding::toHex(std::string(digest.begin(), digest.begin() + size));
}

std::string hmac(Algorithm algorithm, std::string_view key, std::string_view bytes) {
    const CryptoLibrary& crypto = cryptoLibrary();
    Buffer digest{};
    unsigned size = 0;
    if (crypto.hmac(methodOf(crypto, algorithm), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(),
                    &size) == nullptr)
        throw Error("The system does not offer this keyed digest");
    return {digest.begin(), digest.begin() + size};
}

} // namespace mw::digest
