#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mw::zm {

struct LibraryServices;

/// Posts to the microblog service: through the platform's popup on iOS, else on the service's own page.
namespace ZMTwitter {

struct Tweet {
    std::string message;
    std::string url;
    /// Without their "#".
    std::vector<std::string> hashtags;
};

struct Outcome {
    /// Whether `isError` tells if the tweet was sent.
    bool traceable = false;
    bool isError = false;
};

[[nodiscard]] bool canTraceTweet(const LibraryServices& services);
void tweet(const LibraryServices& services, const Tweet& tweet, std::function<void(Outcome)> callback = {});

} // namespace ZMTwitter
} // namespace mw::zm
