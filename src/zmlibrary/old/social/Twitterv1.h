/// The first microblog client's service module: the service's three-step OAuth 1.0 login in a web popup,
/// and signed calls to its REST API. Known to the loader as "zmlibrary.old.ExternalLibraries.Twitter-v1".
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "engine/net/Http.h"
#include "zmlibrary/old/social/OAuth1.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace mw {
class WebPopup;
}

namespace mw::zm {

struct CoreServices;

/// The app's keys for the service.
struct ZMTwitterConfig {
    std::string key;
    std::string secret;
    /// Where the service sends the popup once the player has decided.
    std::string webURL;
};

/// Fields of a form reply, "a=1&b=2", by name; the values stay as they came.
using FormFields = std::map<std::string, std::string, std::less<>>;
[[nodiscard]] FormFields formFields(std::string_view text);

class Twitterv1 {
public:
    static constexpr std::string_view kModulePath = "zmlibrary.old.ExternalLibraries.Twitter-v1";

    struct LoginCallbacks {
        std::function<void(const FormFields&)> onSuccess;
        std::function<void(const std::string& message)> onError;
        std::function<void()> onCancel;
    };

    /// The answer of a signed call: the decoded reply, or, when the reply is no JSON or none came, an empty
    /// record with `failed` and the reply's text. An error status with a JSON body is not a failure here.
    using Reply = std::function<void(const Json& reply, bool failed, const std::string& text)>;

    struct SignedRequest {
        std::string key;
        std::string secret;
        std::string access_token;
        std::string access_token_secret;
        Reply callback;
        /// Under the REST base, such as "statuses/update.json".
        std::string path;
        HttpRequest::Method method = HttpRequest::Method::Get;
        oauth1::Parameters parameters;
    };

    /// `apiAddress` is the scheme and host of the service's API, without a closing slash.
    Twitterv1(const CoreServices& services, std::string apiAddress);
    Twitterv1(const Twitterv1&) = delete;
    Twitterv1& operator=(const Twitterv1&) = delete;
    ~Twitterv1();

    /// Exactly one of the callbacks is called, later.
    void login(const ZMTwitterConfig& configuration, LoginCallbacks callbacks);
    void send_request(SignedRequest request);

private:
    struct Login;

    void askForRequestToken(const std::shared_ptr<Login>& login);
    void openAuthorisation(const std::shared_ptr<Login>& login);
    /// What the popup does with an address: true lets it load.
    bool onAddress(const std::shared_ptr<Login>& login, const std::string& address);
    void askForAccessToken(const std::shared_ptr<Login>& login, const std::string& verifier);

    /// Signs and sends; `url` may have a query of its own.
    void send(const std::string& url, HttpRequest::Method method, oauth1::Parameters parameters,
              const oauth1::Credentials& credentials, Http::Callback callback);
    [[nodiscard]] oauth1::Freshness freshness();

    const CoreServices& services_;
    std::string apiAddress_;
    std::weak_ptr<WebPopup> popup_;
    std::vector<Subscription> transfers_;
};

} // namespace mw::zm
