/// Signs requests the way OAuth 1.0 asks: HMAC-SHA1 over the request's base string, sent in the
/// "Authorization" header.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mw::zm::oauth1 {

/// In the order given; a name may come more than once.
using Parameters = std::vector<std::pair<std::string, std::string>>;

struct Credentials {
    std::string consumerKey;
    std::string consumerSecret;
    /// Empty while no token has been granted, as for a request token.
    std::string token{};
    std::string tokenSecret{};
};

/// What makes each signature unique. The nonce needs to differ between requests, not to be secret.
struct Freshness {
    std::string nonce;
    /// Seconds since the epoch.
    long long timestamp = 0;
};

struct Signed {
    /// The "oauth_" parameters, "oauth_signature" last.
    Parameters protocol;
    std::string authorization;
};

/// Percent-encodes everything but letters, digits and "-._~", as the signature needs.
[[nodiscard]] std::string escape(std::string_view text);

/// `url` may carry a query, whose fields are signed too; `parameters` are those of the form body, and any
/// extra "oauth_" ones such as "oauth_callback" or "oauth_verifier".
[[nodiscard]] std::string baseString(std::string_view method, std::string_view url,
                                     const Parameters& parameters);

/// The signature in base 64, over the base string of the request with the protocol's own parameters added.
[[nodiscard]] Signed sign(std::string_view method, std::string_view url, Parameters parameters,
                          const Credentials& credentials, const Freshness& freshness);

/// "a=1&b=2", each name and value escaped.
[[nodiscard]] std::string formBody(const Parameters& parameters);

} // namespace mw::zm::oauth1
