/*
 * Turns a request into the text that OAuth 1.0 signs and into the header that carries the
 * signature. sign() gathers the protocol's fields, has baseString() put them into one canonical
 * form with the address and its query, and keys the HMAC with the two secrets. The form fields
 * sent afterwards, as formBody() writes them, have to be the ones that were signed, since the
 * service computes the signature again from what it receives.
 */
#include "zmlibrary/old/social/OAuth1.h"

#include "base/Text.h"
#include "engine/net/Url.h"
#include "engine/system/Digest.h"
#include "engine/system/Encoding.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace mw::zm::oauth1 {
namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// The query of the address, decoded; a "+" stands for a space, as in a form.
Parameters queryFields(const Url& url) {
    Parameters fields;
    if (!url.query)
        return fields;
    for (const std::string_view piece : text::split(*url.query, '&')) {
        std::string field(piece);
        std::replace(field.begin(), field.end(), '+', ' ');
        const std::size_t equals = field.find('=');
        // A piece without "=" leaves `equals` at npos, so substr takes it whole as the name:
        // "a=1&flag" gives ("a", "1") and ("flag", "").
        fields.emplace_back(encoding::urlUnescape(field.substr(0, equals)),
                            equals == field.npos ? "" : encoding::urlUnescape(field.substr(equals + 1)));
    }
    return fields;
}

/// Scheme and host in lower case, without a default port, query or fragment.
std::string baseUrl(const Url& url) {
    std::string authority = lowerCase(url.authority.value_or(""));
    // The colon is part of the match, so ":8080" keeps its port, and so does ":443" under "http".
    if ((url.scheme == "http" && authority.ends_with(":80")) ||
        (url.scheme == "https" && authority.ends_with(":443")))
        authority.erase(authority.rfind(':'));
    return url.scheme + "://" + authority + (url.path.empty() ? "/" : url.path);
}

} // namespace

std::string escape(std::string_view text) {
    return encoding::urlEscape(text);
}

std::string baseString(std::string_view method, std::string_view url, const Parameters& parameters) {
    const Url address = Url::parse(url);
    Parameters fields = queryFields(address);
    fields.insert(fields.end(), parameters.begin(), parameters.end());
    for (auto& [name, value] : fields) {
        name = escape(name);
        value = escape(value);
    }
    // Sorting comes after escaping because the order is that of the encoded text. Equal names fall
    // back to their values, so a=2 and a=1 become "a=1&a=2".
    std::sort(fields.begin(), fields.end());
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(fmt::format("{}={}", name, value));
    std::string verb(method);
    std::transform(verb.begin(), verb.end(), verb.begin(),
                   [](unsigned char letter) { return std::toupper(letter); });
    // The joined pairs are escaped once more as one piece: a value "x y" is "x%20y" in its pair
    // and "x%2520y" here, so the "&" between pairs cannot be taken for the separators added on
    // this line.
    return verb + '&' + escape(baseUrl(address)) + '&' + escape(text::join(pairs, "&"));
}

Signed sign(std::string_view method, std::string_view url, Parameters parameters,
            const Credentials& credentials, const Freshness& freshness) {
    Parameters protocol = {{"oauth_consumer_key", credentials.consumerKey},
                           {"oauth_nonce", freshness.nonce},
                           {"oauth_signature_method", "HMAC-SHA1"},
                           {"oauth_timestamp", std::to_string(freshness.timestamp)}};
    if (!credentials.token.empty())
        protocol.emplace_back("oauth_token", credentials.token);
    // Further protocol parameters, such as the callback or the verifier, travel in the header too.
    Parameters signedOver;
    for (auto& parameter : parameters)
        (parameter.first.starts_with("oauth_") ? protocol : signedOver).push_back(std::move(parameter));
    // The copy is taken before "oauth_signature" joins `protocol`, since a signature cannot cover
    // itself.
    signedOver.insert(signedOver.end(), protocol.begin(), protocol.end());
    // The "&" stays when there is no token secret yet: a consumer secret "abc" gives the key
    // "abc&".
    const std::string key = escape(credentials.consumerSecret) + '&' + escape(credentials.tokenSecret);
    protocol.emplace_back(
        "oauth_signature",
        encoding::toBase64(digest::hmac(digest::Algorithm::Sha1, key, baseString(method, url, signedOver))));

    std::vector<std::string> fields;
    for (const auto& [name, value] : protocol)
        fields.push_back(escape(name) + "=\"" + escape(value) + '"');
    return {.protocol = protocol, .authorization = "OAuth " + text::join(fields, ", ")};
}

std::string formBody(const Parameters& parameters) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : parameters)
        fields.push_back(escape(name) + '=' + escape(value));
    return text::join(fields, "&");
}

} // namespace mw::zm::oauth1
