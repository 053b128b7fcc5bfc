/// Promotions from a document on the maker's server, each shown as an alert that sells a product through the
/// shop a limited number of times.
#pragma once

#include "base/JsonFwd.h"
#include "base/Signal.h"

#include <map>
#include <optional>
#include <string>

namespace mw {
struct HttpReply;
}

namespace mw::zm {

struct MonetisationServices;

struct ZMPromoConfig {
    /// Of the document, which answers a GET with a JSON object from tag to promotion.
    std::string url;
};

/// Fetches the document now and at every resume, and then shows the promotion "InitPromotion". Without a
/// configuration it asks for nothing and holds no promotion. A promotion counts as shown once its alert
/// opens, however it is closed; the counts survive restarts, the promotions do not.
class ZMPromo {
public:
    static constexpr std::string_view kInitPromotion = "InitPromotion";
    static constexpr std::string_view kShowCountsFile = "ZMPromo.json";

    ZMPromo(const MonetisationServices& services, std::optional<ZMPromoConfig> config);
    ZMPromo(const ZMPromo&) = delete;
    ZMPromo& operator=(const ZMPromo&) = delete;
    ~ZMPromo();

    /// Shows the alert of that tag's promotion unless it has been shown as often as it may.
    void displayPromo(std::string_view tag);

private:
    struct Promotion {
        /// In the catalogue, to which a promotion may have added it.
        std::string product;
        std::string text;
        /// Under which it is counted.
        std::string id;
        /// A negative one never runs out.
        int limit = 1;
        std::string acceptButton = "Yes!";
        std::string refuseButton = "No, thanks.";
    };

    void download();
    void onDocument(const HttpReply& reply);
    /// Nothing for an entry that can't be shown, or that the server has switched off.
    [[nodiscard]] std::optional<Promotion> promotionOf(std::string_view tag, const Json& entry);
    [[nodiscard]] std::optional<std::string> productOf(std::string_view tag, const Json& product);
    /// True, and counted, when it may be shown once more.
    bool countShowing(const Promotion& promotion);
    void warn(std::string_view tag, std::string_view problem);

    const MonetisationServices& services_;
    std::optional<ZMPromoConfig> config_;
    std::map<std::string, Promotion, std::less<>> promotions_;
    Subscription resumes_;
    Subscription download_;
};

} // namespace mw::zm
