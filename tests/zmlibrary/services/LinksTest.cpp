/*
 * Follows links out of the game and into it: messages to sibling games, store pages, the more
 * games page, legal pages and tweets. The host records the URLs it is asked to open, and most
 * checks read that list or the texts on the screen. Pages load through the engine's HTTP client,
 * so settle() has to run between opening a page and looking at it. Incoming URLs go through
 * engine().openWithURL() and are then judged by the data authentication of interApp.
 */
#include "engine/net/Http.h"
#include "support/engine/LoopbackServer.h"
#include "zmlibrary/monetisation/ads/AdConstants.h"
#include "zmlibrary/services/ServicesTest.h"
#include "zmlibrary/services/links/ZMInterAppCommunication.h"
#include "zmlibrary/services/links/ZMLegalLinks.h"
#include "zmlibrary/services/links/ZMMoreGames.h"
#include "zmlibrary/services/links/ZMStoreRedirector.h"
#include "zmlibrary/services/social/ZMTwitter.h"

#include <set>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Links : public test::ServicesTest {
protected:
    // Fills the configuration before a test calls start(). The sealing key is the one with which
    // outgoing messages are sealed and incoming ones checked.
    Links() {
        config.siblingGames = {{"Pinecrest", {.bundleID = "example.zumigames.pinecrest", .scheme = "pine"}}};
        config.sealingKey = "KEY";
    }

    // Requests are finished first, then a few frames run so that their results can reach the
    // screen.
    void settle() {
        test::finishRequests(device->engine().http());
        device->frames(3);
    }

    [[nodiscard]] std::vector<std::string>& opened() { return device->host().openedURLs; }
    [[nodiscard]] std::vector<std::string> crossPromotions() const {
        std::vector<std::string> actions;
        for (const EventHit& hit : device->tracker.eventsOf("ZM-Cross Promotion"))
            actions.push_back(hit.action);
        return actions;
    }
};

TEST_F(Links, ASiblingGameGetsASealedMessageOrElseItsStorePageOpens) {
    start();
    // An unknown name opens nothing, as the single URL in the list below shows.
    library().interApp.redirectTo("Unknown");
    library().interApp.redirectTo("Pinecrest");
    ASSERT_THAT(opened(), ElementsAre(testing::StartsWith("pine://zumigames/data;")));
    EXPECT_THAT(crossPromotions(), IsEmpty());

    // The message just sent is fed back into the same game. It authenticates because sender and
    // receiver share the key, and its bundle id names the sender.
    device->engine().openWithURL(opened().front());
    const auto [authentic, data] =
        library().interApp.dataAuth().authenticateData(library().interApp.urlSchemeHandler().params());
    EXPECT_TRUE(authentic);
    EXPECT_EQ(textAt(data, "bundleId"), "example.zumigames.moonwarden");

    // From here the host refuses URLs, so the sibling can't be reached directly and the text with
    // its name appears instead. Only this way is "Will open app" tracked; the direct message above
    // left no such hit.
    device->host().canOpenURLs = false;
    library().interApp.redirectTo("Pinecrest");
    settle();
    EXPECT_TRUE(device->findText("Pinecrest"));
    EXPECT_THAT(crossPromotions(), ElementsAre("Opened app via : Moonwarden", "Will open app : Moonwarden"));
}

TEST_F(Links, AMalformedOrForgedOpeningIsHarmless) {
    start();
    Json altered = library().interApp.dataAuth().secureData({{"appName", "Honest"}});
    // Changed after sealing, so the hash still belongs to the name "Honest".
    altered["contents"]["data"]["appName"] = "Forger";
    // Two forgeries come first, one altered and one sealed with a different key. Then come wrong
    // types in the right fields, broken percent escapes, nesting 100,000 levels deep, a number
    // where an object belongs, and no payload at all.
    const std::string urls[] = {
        ZMURLSchemeHandler::buildURL("game", altered),
        ZMURLSchemeHandler::buildURL("game", ZMDataAuth("OTHER").secureData({{"appName", "Forger"}})),
        R"(game://x/data;{"contents":7,"__hash":[]})",
        "game://x/data;%ff%00%",
        "game://x/data;" + std::string(100'000, '['),
        "game://x/data;42",
        "game://x/data"};
    listen(library().notifications, kApplicationOpenedFromURL);
    for (const std::string& url : urls) {
        device->engine().openWithURL(url);
        EXPECT_FALSE(library()
                         .interApp.dataAuth()
                         .authenticateData(library().interApp.urlSchemeHandler().params())
                         .authentic);
    }
    // The notification is posted for bad openings too, once for each URL.
    EXPECT_EQ(heard.size(), std::size(urls));
    // The last URL carried no data, and the parameters are an empty object then, with nothing left
    // from the URLs before it.
    EXPECT_EQ(library().interApp.urlSchemeHandler().params(), Json::object());
    EXPECT_THAT(crossPromotions(), testing::Each("Opened app via : Unknown"));

    const ZMDataAuth keyless("");
    EXPECT_FALSE(keyless.authenticateData(keyless.secureData(1)).authentic);
}

TEST_F(Links, OnlyAmazonHasALinkBehindItsStorePopup) {
    for (const auto& [store, opens] :
         {std::pair(ZMStore{.google = true}, false), std::pair(ZMStore{.microsoft = true}, false),
          std::pair(ZMStore{.amazon = true}, true)}) {
        setup.config.store = store;
        start();
        // The ampersand in the id must be escaped as %26, or it would begin another parameter of
        // the store link.
        EXPECT_EQ(ZMStoreRedirector::redirect(library(), {.bundleID = "no&page"}), opens);
    }
    EXPECT_THAT(opened(), ElementsAre("https://amazon.test/gp/mas/dl/android?p=no%26page"));
}

TEST_F(Links, MoreGamesLeavesForAStoreAndAnnouncesEachCloseOnce) {
    test::LoopbackServer server;
    server.serve("/",
                 {.body = "<p><a href='host:close'>Done</a><p><a href='https://apple.test/app/1'>Apple</a>"
                          "<p><a href='https://google.test/details?id=a.b?x'>Google</a>"});
    config.moreGames = {server.url("/")};
    start();
    listen(library().notifications, kMoreGamesClosedNotification);
    // Opened once more before the loop, so the loop's first open() meets a page already showing.
    // That one is closed and announced as well: one close here and three from the links make the 4
    // expected below.
    library().moreGames.open();
    for (const char* link : {"Done", "Apple", "Google"}) {
        library().moreGames.open();
        settle();
        device->tapText(link);
        settle();
        EXPECT_THAT(device->texts(), IsEmpty()) << link;
    }
    EXPECT_EQ(heard.size(), 4U);
    // Web links to the stores are rewritten to the schemes of the store apps. From the Google link
    // only the id is kept, and "a.b?x" ends at its question mark.
    EXPECT_THAT(opened(), ElementsAre("itms-apps://apple.test/app/1", "market://details?id=a.b"));

    // A page that can't be loaded gives way to an error message and counts as closed, which is the
    // fifth notification.
    library().moreGames.open(test::LoopbackServer::deadUrl());
    settle();
    EXPECT_TRUE(device->findText("The page didn’t open"));
    EXPECT_FALSE(device->findText("More Games"));
    EXPECT_EQ(heard.size(), 5U);
}

TEST_F(Links, LegalLinksOpenTheShippedPagesInThePlayersLanguage) {
    struct Case {
        std::string language, link, heading;
    };
    const Case cases[] = {{"en", "Privacy", "Your diary is yours"},
                          {"en", "Terms", "The house rules"},
                          {"pt", "Privacidade", "Seu diário é só seu"},
                          {"pt", "Termos", "As regras da casa"}};
    for (const auto& [language, link, heading] : cases) {
        setup.options.device.locale = language;
        start();
        listen(library().notifications, "ZMLegalLinks");
        const ZMScreenDimensions& screen = library().screen;
        device->engine()
            .stage()
            .insert(ZMLegalLinks::newPrivacyPolicyAndTermsOfService(library()))
            ->setPosition(screen.center());
        device->tapText(link);
        settle();
        EXPECT_TRUE(device->findText(heading)) << heading;
        device->keepShot("legal-" + link);
        // Tries both ways of closing: the back button in English, and in Portuguese a tap 22 units
        // in from the top right corner. Both must announce "close".
        language == "en" ? device->back() : device->tap({screen.screenRight - 22, screen.screenTop + 22});
        EXPECT_THAT(heard, ElementsAre("open", "close"));
    }
}

TEST_F(Links, EveryShippedPageIsThereInBothLanguages) {
    namespace fs = std::filesystem;
    start();
    // Goes by the English folder; a page without its Portuguese counterpart fails when that one is
    // opened.
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.resources.path() / "pages/en")) {
        const fs::path& page = entry.path();
        std::set<std::string> endings;
        for (const std::string language : {"en", "pt"}) {
            library().moreGames.open("resource://pages/" + language + '/' + page.filename().string());
            settle();
            ASSERT_FALSE(device->findText("The page didn’t open")) << language << page;
            // The last text on the page is compared between the languages. If both showed the same
            // one, as with an untranslated copy, the set would hold 1 entry instead of 2.
            endings.insert(device->texts().back().text);
            device->keepShot("page-" + page.stem().string() + '-' + language);
        }
        EXPECT_EQ(endings.size(), 2U) << page;
    }
}

TEST_F(Links, ATweetOpensTheServicesPageWithWhatIsGiven) {
    start();
    ZMTwitter::tweet(library(), {});
    // Each hashtag is escaped by itself and the comma between them is left as it is; an empty
    // tweet above gets no question mark at all.
    ZMTwitter::tweet(library(), {.message = "a&b", .hashtags = {"x y", "z"}});
    EXPECT_THAT(opened(), ElementsAre("https://microblog.test/intent/tweet",
                                      "https://microblog.test/intent/tweet?text=a%26b&hashtags=x%20y,z"));
}

} // namespace
} // namespace mw::zm
