/*
 * Sends a tweet through the share sheet on iOS and through the service's web page elsewhere.
 * tweet() records the attempt in analytics first, then branches on canTraceTweet, since only the
 * sheet reports back whether anything was sent.
 */
#include "zmlibrary/services/social/ZMTwitter.h"

#include "base/Text.h"
#include "engine/system/Encoding.h"
#include "zmlibrary/analytics/ZMAnalytics.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ServiceConfigs.h"

namespace mw::zm::ZMTwitter {
namespace {

std::string queryOf(const Tweet& tweet) {
    std::vector<std::string> tags;
    // Each tag is escaped on its own, so the commas that join them stay plain separators.
    for (const std::string& tag : tweet.hashtags)
        tags.push_back(encoding::urlEscape(tag));
    const std::pair<const char*, std::string> fields[] = {{"text=", encoding::urlEscape(tweet.message)},
                                                          {"url=", encoding::urlEscape(tweet.url)},
                                                          {"hashtags=", text::join(tags, ",")}};
    // Empty fields are skipped and the first one present gets the "?": the message Hi with no url
    // and the tags a and b gives "?text=Hi&hashtags=a,b".
    std::string query;
    for (const auto& [name, value] : fields)
        if (!value.empty())
            query += (query.empty() ? "?" : "&") + (name + value);
    return query;
}

} // namespace

bool canTraceTweet(const LibraryServices& services) {
    return services.platform.ios;
}

void tweet(const LibraryServices& services, const Tweet& tweet, std::function<void(Outcome)> callback) {
    services.analytics.sendSocialHit("Twitter", "ZM-Post Tweet");
    // With an empty function replaced here, both branches can call it unchecked.
    if (!callback)
        callback = [](Outcome) {};
    if (!canTraceTweet(services)) {
        services.popups.openURL("https://" + services.links.microblogHost + "/intent/tweet" + queryOf(tweet));
        // The default outcome is untraceable, so its isError of false doesn't mean that the tweet
        // was sent.
        return callback({});
    }
    ShareItems items{.service = "twitter", .message = tweet.message, .url = tweet.url};
    for (const std::string& tag : tweet.hashtags)
        items.message += " #" + tag;
    services.popups.showShareSheet(
        std::move(items), [callback](bool sent) { callback({.traceable = true, .isError = !sent}); });
}

} // namespace mw::zm::ZMTwitter
