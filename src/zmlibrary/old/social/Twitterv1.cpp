/*
 * Logs a player in to the microblog service and signs REST calls with the keys and token given.
 * login() moves through a chain of replies: a request token is fetched, a popup shows the
 * service's page, its return address brings a verifier, and that is traded for the access token.
 * One shared Login record passes through the steps with the callbacks and the request token's
 * secret. Every exchange goes through send(), which signs it, chooses between body and query, and
 * keeps its subscription in `transfers_`.
 */
#include "zmlibrary/old/social/Twitterv1.h"

#include "base/Json.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/net/Url.h"
#include "engine/time/WallClock.h"
#include "engine/web/WebView.h"
#include "zmlibrary/core/CoreServices.h"
#include "zmlibrary/style/ZMActivityIndicator.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

using Method = HttpRequest::Method;

constexpr std::string_view kRestBase = "/1.1/";

std::string_view toText(Method method) {
    return method == Method::Post     ? "POST"
           : method == Method::Put    ? "PUT"
           : method == Method::Delete ? "DELETE"
                                      : "GET";
}

/// A reply that carries a token or its secret is shown without them.
std::string withoutSecrets(std::string_view text) {
    // The fields come out sorted by name and without repeats, so the text is rebuilt just when
    // something was hidden: "user=b&oauth_token=a" becomes "oauth_token=hidden&user=b". The prefix
    // matches "oauth_token_secret" as well.
    FormFields fields = formFields(text);
    bool hidden = false;
    for (auto& [name, value] : fields)
        if (name.starts_with("oauth_token"))
            hidden = (value = "hidden", true);
    if (!hidden)
        return std::string(text);
    std::vector<std::string> pieces;
    for (const auto& [name, value] : fields)
        pieces.push_back(fmt::format("{}={}", name, value));
    return text::join(pieces, "&");
}

std::string networkError(std::string_view step, const HttpReply& reply) {
    return fmt::format("Network error getting {}. Status: {}, Content: {}", step, reply.status,
                       reply.body.empty() ? "nil" : withoutSecrets(reply.body));
}

/// The same place: scheme, host and path, whatever the query says.
bool samePlace(const Url& address, const Url& expected) {
    return address.scheme == expected.scheme && address.authority == expected.authority &&
           address.path == expected.path;
}

} // namespace

// The first "=" splits a field, so "a=b=c" gives "b=c" for "a". Fields without one are left out,
// and of a repeated name emplace keeps the first.
FormFields formFields(std::string_view text) {
    FormFields fields;
    if (text.empty())
        return fields;
    for (const std::string_view field : text::split(text, '&')) {
        const std::size_t equals = field.find('=');
        if (equals != field.npos)
            fields.emplace(std::string(field.substr(0, equals)), std::string(field.substr(equals + 1)));
    }
    return fields;
}

// What one login carries from step to step. The closures of the steps share it, so it lives as
// long as a reply or the popup may still need it; token and secret stay empty until the first
// reply.
struct Twitterv1::Login {
    ZMTwitterConfig configuration;
    LoginCallbacks callbacks;
    std::string requestToken{};
    std::string requestSecret{};
};

Twitterv1::Twitterv1(const CoreServices& services, std::string apiAddress)
    : services_(services), apiAddress_(std::move(apiAddress)) {}

// The popup's listener calls back into this object, so an open popup must go with it. The weak
// pointer yields nothing if the popup has already gone.
Twitterv1::~Twitterv1() {
    if (auto popup = popup_.lock())
        popup->removeSelf();
}

void Twitterv1::login(const ZMTwitterConfig& configuration, LoginCallbacks callbacks) {
    // Empty callbacks are replaced here, so the later steps can call all three without a check.
    if (!callbacks.onSuccess)
        callbacks.onSuccess = [](const FormFields&) {};
    if (!callbacks.onError)
        callbacks.onError = [](const std::string&) {};
    if (!callbacks.onCancel)
        callbacks.onCancel = [] {};
    if (configuration.key.empty() || configuration.secret.empty())
        return callbacks.onError("Missing API keys");
    askForRequestToken(std::make_shared<Login>(Login{configuration, std::move(callbacks)}));
}

void Twitterv1::askForRequestToken(const std::shared_ptr<Login>& login) {
    ZMActivityIndicator::setActivityIndicator(services_, true);
    send(apiAddress_ + "/oauth/request_token", Method::Post,
         {{"oauth_callback", login->configuration.webURL}},
         {login->configuration.key, login->configuration.secret}, [this, login](const HttpReply& reply) {
             ZMActivityIndicator::setActivityIndicator(services_, false);
             if (!reply.ok())
                 return login->callbacks.onError(networkError("Request Token", reply));
             const FormFields fields = formFields(reply.body);
             const auto token = fields.find("oauth_token");
             const auto secret = fields.find("oauth_token_secret");
             // An empty token is refused here because onAddress() compares the returned token with
             // it.
             if (token == fields.end() || secret == fields.end() || token->second.empty())
                 return login->callbacks.onError("Missing request token in oAuth request. Got: " +
                                                 withoutSecrets(reply.body));
             login->requestToken = token->second;
             login->requestSecret = secret->second;
             openAuthorisation(login);
         });
}

void Twitterv1::openAuthorisation(const std::shared_ptr<Login>& login) {
    auto popup = WebPopup::open(services_.engine,
                                {.area = services_.screen.bounds(),
                                 .listener =
                                     [this, login](const PageRequest& request) {
                                         // An address that came with an error code is let through
                                         // unexamined, so a failed page load does not end the
                                         // login.
                                         return request.errorCode ? true : onAddress(login, request.url);
                                     }},
                                [login] { login->callbacks.onCancel(); });
    popup_ = popup;
    popup->request(apiAddress_ + "/oauth/authenticate?oauth_token=" + oauth1::escape(login->requestToken));
}

bool Twitterv1::onAddress(const std::shared_ptr<Login>& login, const std::string& address) {
    const Url url = Url::parse(address);
    // This test comes first: the return address may lie outside the service's own "/oauth" pages,
    // and the check below would then cancel a login that has its answer. The page itself need not
    // load, as the query already holds all that is wanted.
    if (samePlace(url, Url::parse(login->configuration.webURL))) {
        // Only the answer to our own request token may finish the login.
        const auto token = url.queryValue("oauth_token");
        const auto verifier = url.queryValue("oauth_verifier");
        if (!token || !verifier)
            login->callbacks.onCancel();
        else if (*token != login->requestToken)
            login->callbacks.onError("The authorisation answered another request token.");
        else
            askForAccessToken(login, *verifier);
        return false;
    }
    const std::string host = Url::parse(apiAddress_).authority.value_or("");
    if (!text::contains(address, host + "/oauth")) {
        login->callbacks.onCancel();
        return false;
    }
    return true;
}

void Twitterv1::askForAccessToken(const std::shared_ptr<Login>& login, const std::string& verifier) {
    // send() puts the verifier in the header because of its "oauth_" prefix, which leaves the body
    // empty. The request token and its secret sign this exchange.
    send(apiAddress_ + "/oauth/access_token", Method::Post, {{"oauth_verifier", verifier}},
         {login->configuration.key, login->configuration.secret, login->requestToken, login->requestSecret},
         [login](const HttpReply& reply) {
             if (!reply.ok())
                 return login->callbacks.onError(networkError("Access Token", reply));
             const FormFields fields = formFields(reply.body);
             if (!fields.contains("oauth_token") || !fields.contains("oauth_token_secret"))
                 return login->callbacks.onError(
                     "Request -> Access Token conversion response in unexpect format: " +
                     withoutSecrets(reply.body));
             login->callbacks.onSuccess(fields);
         });
}

void Twitterv1::send_request(SignedRequest request) {
    if (!request.callback)
        request.callback = [](const Json&, bool, const std::string&) {};
    send(apiAddress_ + std::string(kRestBase) + request.path, request.method, std::move(request.parameters),
         {request.key, request.secret, request.access_token, request.access_token_secret},
         [callback = std::move(request.callback)](const HttpReply& reply) {
             // On failure the text is the transport's error if there was one, otherwise the body
             // that could not be decoded.
             auto decoded = parseJson(reply.body);
             if (!reply.isError && decoded)
                 return callback(*decoded, false, reply.body);
             callback(Json::object(), true, reply.isError ? reply.error : reply.body);
         });
}

void Twitterv1::send(const std::string& url, Method method, oauth1::Parameters parameters,
                     const oauth1::Credentials& credentials, Http::Callback callback) {
    // Signing needs the full list, as sign() moves the "oauth_" parameters into the header. They
    // are dropped just afterwards, so that they are not sent a second time in the body or query.
    const oauth1::Signed signature = oauth1::sign(toText(method), url, parameters, credentials, freshness());
    std::erase_if(parameters, [](const auto& parameter) { return parameter.first.starts_with("oauth_"); });

    HttpRequest request{
        .url = url, .method = method, .headers = {{"Authorization", signature.authorization}}};
    const std::string form = oauth1::formBody(parameters);
    if (method == Method::Post || method == Method::Put) {
        request.headers["Content-Type"] = "application/x-www-form-urlencoded";
        request.body = form;
    } else if (!form.empty()) {
        // The signature was made over `url` and `parameters` apart; joined in the query they are
        // the same set of fields, so it still holds. With "a=1", a url that already has a "?" gets
        // "&a=1", any other "?a=1".
        request.url += (text::contains(url, "?") ? "&" : "?") + form;
    }
    std::erase_if(transfers_, [](const Subscription& transfer) { return !transfer.active(); });
    transfers_.push_back(services_.engine.http().request(std::move(request), std::move(callback)));
}

oauth1::Freshness Twitterv1::freshness() {
    // Padding keeps the nonce at 16 hexadecimal digits or more: 255 gives "00000000000000ff".
    return {.nonce = fmt::format("{:016x}", services_.engine.random().bits()),
            // A clock that reads no calendar time signs as of the epoch, which the service refuses as it
            // refuses any clock set wrong.
            .timestamp = calendarSeconds(services_.engine.wallClock().now()).value_or(0)};
}

} // namespace mw::zm
