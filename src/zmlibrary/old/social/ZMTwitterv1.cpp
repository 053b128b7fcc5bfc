/*
 * Signs the player in to Twitter and posts messages for them, with every result delivered through
 * a callback. Login tries the stored token against the service and falls back to the web login;
 * success by either route fills token_ and user_, which posting relies on. A tweet without a token
 * logs in first and starts over, then asks the player, sends the status and sorts the reply's
 * errors into those the player is shown and those sent to analytics. The reply handlers and the
 * dialog's answer handler capture `this`, so the object must outlive any that are still waiting.
 */
#include "zmlibrary/old/social/ZMTwitterv1.h"

#include "base/Json.h"
#include "engine/native/Dialogs.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/style/ZMActivityIndicator.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr std::string_view kTitle = "Twitter";

/// The service's refusals that the player can understand, by their code.
std::optional<std::string_view> expectedError(int code) {
    // A code outside this list, 32 for instance, gives nullopt, which onPosted takes as an
    // unexpected error to be sent to analytics.
    switch (code) {
    case 64:
        return "Your Twitter account is suspended and is not permitted to access this feature.";
    case 88:
        return "Rate limit exceeded. Try again later.";
    case 130:
        return "Twitter is over capacity. Try again later.";
    case 187:
        return "You've already recently shared this message.";
    default:
        return std::nullopt;
    }
}

/// The service gives ids as numbers, and again as text.
std::string idOf(const Json& user) {
    // The text form wins when present. Otherwise a numeric id is written out, 12345 becoming
    // "12345", and an id that is missing or of another type gives an empty string.
    if (const auto text = textAt(user, "id_str"))
        return *text;
    const Json& id = member(user, "id");
    return id.is_string() ? id.get<std::string>() : id.is_number() ? id.dump() : std::string();
}

void indicate(const LibraryServices& services, bool shown) {
    ZMActivityIndicator::setActivityIndicator(services, shown);
}

} // namespace

ZMTwitterv1::ZMTwitterv1(const LibraryServices& services, std::optional<ZMTwitterConfig> config,
                         std::shared_ptr<Twitterv1> service, CredentialStore credentials)
    : services_(services), config_(std::move(config)), service_(std::move(service)),
      credentials_(std::move(credentials)) {}

const ZMTwitterConfig& ZMTwitterv1::config() const {
    // An empty key or secret counts as no configuration at all, so callers may use the returned
    // reference without checking its fields.
    if (!config_ || config_->key.empty() || config_->secret.empty())
        throw Error("ERRROR - Invalid ZMTwitterConfig.");
    return *config_;
}

std::optional<std::string> ZMTwitterv1::getScreenName() const {
    return user_ ? std::optional(user_->screen_name) : std::nullopt;
}

std::optional<ZMTwitterv1::Token> ZMTwitterv1::savedToken() const {
    const Json record = credentials_.read(kTokenName);
    const auto token = textAt(record, "token");
    const auto secret = textAt(record, "secret");
    // Half a token is no token. The empty object that logout writes has neither field, so it ends
    // here too.
    if (!token || !secret)
        return std::nullopt;
    return Token{*token, *secret};
}

void ZMTwitterv1::validateAccessToken(const std::optional<Token>& token,
                                      std::function<void(bool, User)> callback) {
    // Empty strings are refused as well, since requestAccessToken stores an empty string for a
    // field that the login answer lacks.
    if (!token || token->token.empty() || token->secret.empty()) {
        // Never at once, so that a caller's code after the call has run before its callback.
        tick_ = services_.timers.schedule(0ms, [callback] { callback(true, {}); });
        return;
    }
    const ZMTwitterConfig& keys = config();
    service_->send_request(
        {.key = keys.key,
         .secret = keys.secret,
         .access_token = token->token,
         .access_token_secret = token->secret,
         .callback =
             [this, callback](const Json& reply, bool failed, const std::string& text) {
                 reportFailure(failed, text);
                 const Json& errors = member(reply, "errors");
                 // The request can succeed and still carry a refusal, so a non-empty `errors`
                 // array counts as failure too. An empty array does not.
                 const bool isError = failed || (errors.is_array() && !errors.empty());
                 callback(isError, {textAt(reply, "screen_name").value_or(""), idOf(reply)});
             },
         .path = "account/verify_credentials.json",
         .parameters = {{"skip_status", "true"}}});
}

// The configuration is checked before anything else, so a bad one throws even when no token is
// kept; validateAccessToken alone would return early and merely report an error.
void ZMTwitterv1::restoreSavedAccessToken(Callback callback, bool backgroundRequest) {
    (void)config();
    const std::optional<Token> kept = savedToken();
    if (!backgroundRequest)
        indicate(services_, true);
    validateAccessToken(kept, [this, kept, callback, backgroundRequest](bool isError, User user) {
        if (!backgroundRequest)
            indicate(services_, false);
        // On an error token_, user_ and the stored record stay as they were; nothing is erased
        // here.
        if (!isError) {
            token_ = kept;
            user_ = std::move(user);
        }
        if (callback)
            callback({.isError = isError});
    });
}

void ZMTwitterv1::requestAccessToken(Callback callback) {
    service_->login(
        config(),
        {.onSuccess =
             [this, callback](const FormFields& fields) {
                 const auto field = [&fields](std::string_view name) {
                     const auto found = fields.find(name);
                     return found == fields.end() ? std::string() : found->second;
                 };
                 // Both members are set before the callback runs, because the callback that tweet
                 // passes to login goes straight back to tweet, which looks at token_.
                 token_ = Token{field("oauth_token"), field("oauth_token_secret")};
                 user_ = User{field("screen_name"), field("user_id")};
                 // A failed write does not fail the login: the token still serves for this run,
                 // and the console gets the reason.
                 if (const Status kept = credentials_.write(
                         kTokenName, {{"token", token_->token}, {"secret", token_->secret}});
                     !kept)
                     services_.engine.console().print("ZMTwitter - the token is not kept: " + kept.error());
                 callback({});
             },
         .onError =
             [this, callback](const std::string& message) {
                 services_.analytics.sendErrorHit("ZMTwitter - requestAccessToken onError: " + message);
                 callback({.isError = true, .message = message});
             },
         .onCancel = [callback] { callback({.isError = true, .message = "User cancelled login."}); }});
}

void ZMTwitterv1::login(LoginParams params) {
    (void)config();
    // The login steps call their callback without testing it, so an absent one is replaced by one
    // that does nothing.
    Callback callback = params.callback ? std::move(params.callback) : [](const Outcome&) {};
    std::vector<Method> methods;
    if (!params.skipRestore)
        methods.emplace_back([this](Callback done) { restoreSavedAccessToken(std::move(done)); });
    methods.emplace_back([this](Callback done) { requestAccessToken(std::move(done)); });
    tryMethods(std::move(methods), 0, std::move(callback));
}

void ZMTwitterv1::tryMethods(std::vector<Method> methods, std::size_t next, Callback callback) {
    // Copied out first, because the capture below moves the whole list away while this method is
    // being called.
    const Method method = methods[next];
    method([this, methods = std::move(methods), next, callback](const Outcome& outcome) {
        // With two methods, a failure of method 0 starts method 1; a failure of method 1 finds 2 <
        // 2 false and goes to the caller. A success ends the chain at once, so the caller hears
        // one outcome.
        if (outcome.isError && next + 1 < methods.size())
            return tryMethods(methods, next + 1, callback);
        callback(outcome);
    });
}

// Works on local state alone: the service is not told and no configuration is needed. The callback
// runs before this returns.
void ZMTwitterv1::logout(Callback callback) {
    token_.reset();
    user_.reset();
    if (const Status emptied = credentials_.write(kTokenName, Json::object()); !emptied)
        services_.engine.console().print("ZMTwitter - the token is not forgotten: " + emptied.error());
    if (callback)
        callback({});
}

void ZMTwitterv1::tweet(TweetParams params) {
    (void)config();
    if (!params.callback)
        params.callback = [](const Outcome&) {};
    // Starts over once login succeeds. The second pass finds token_ set, since both ways of
    // logging in set it before reporting success, so it goes on to the dialog.
    if (!token_) {
        return login({.callback = [this, params](const Outcome& outcome) {
            if (outcome.isError)
                return params.callback(outcome);
            tweet(params);
        }});
    }
    services_.engine.dialogs().showAlert(
        {.title = std::string(kTitle),
         .message = fmt::format("The following message will be posted to {}'s timeline:\n{}",
                                getScreenName().value_or(""), params.message),
         .buttons = {"Cancel", "Tweet!"},
         .onAnswer = [this, params](std::optional<std::size_t> button) {
             // Buttons count from 0, so 1 is "Tweet!". Cancel, and a dialog closed without an
             // answer, both count as refusal.
             if (button != 1U)
                 return params.callback({.isError = true, .message = "User refused Tweet."});
             post(params);
         }});
}

// Dereferences token_, so it must be called only while one is held; tweet makes sure of that
// before it asks the player.
void ZMTwitterv1::post(const TweetParams& params) {
    services_.analytics.sendSocialHit(kTitle, "ZM-Send Tweet");
    indicate(services_, true);
    const ZMTwitterConfig& keys = config();
    service_->send_request(
        {.key = keys.key,
         .secret = keys.secret,
         .access_token = token_->token,
         .access_token_secret = token_->secret,
         .callback =
             [this, callback = params.callback](const Json& reply, bool failed, const std::string& text) {
                 indicate(services_, false);
                 onPosted(reply, failed, text, callback);
             },
         .path = "statuses/update.json",
         .method = HttpRequest::Method::Post,
         .parameters = {{"status", params.message}}});
}

void ZMTwitterv1::onPosted(const Json& reply, bool failed, const std::string& text,
                           const Callback& callback) {
    reportFailure(failed, text);
    bool isError = failed;
    const Json& errors = member(reply, "errors");
    // A reply without an `errors` array is read as an empty list, which leaves `failed` alone to
    // decide the outcome.
    for (const Json& entry : errors.is_array() ? errors : Json::array()) {
        // A missing code becomes 0, which is not among the known ones, so the entry is reported as
        // unexpected.
        const int code = intAt(entry, "code").value_or(0);
        if (const auto known = expectedError(code)) {
            services_.engine.dialogs().showAlert({.title = std::string(kTitle),
                                                  .message = "Failed to post message: " + std::string(*known),
                                                  .buttons = {"Ok"}});
            // Returns at the first known code, so the callback runs once. With codes 32 and then
            // 187, the first goes to analytics and the second is shown and decides the outcome.
            return callback({.isError = true, .message = std::string(*known), .expected = true});
        }
        services_.analytics.sendErrorHit(
            fmt::format("Twitter-Error: {} -- {}", code, textAt(entry, "message").value_or("")));
        isError = true;
    }
    callback({.isError = isError});
}

void ZMTwitterv1::reportFailure(bool failed, const std::string& text) const {
    if (failed)
        services_.analytics.sendErrorHit("ZMTwitter - send_request failed: " + text);
}

} // namespace mw::zm
