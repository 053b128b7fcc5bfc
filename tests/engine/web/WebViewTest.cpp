/*
 * Loads pages into a web view from a local server, from shipped resources and from stored files,
 * and checks what is drawn and which addresses the listener was asked about. The fixture's
 * listener records addresses and error codes and refuses any address containing "refused". A test
 * requests a page, lets the requests finish, and then taps links by their text or probes colours
 * on the screen.
 */
#include "engine/web/WebView.h"

#include "engine/native/Popups.h"
#include "engine/net/Http.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"

#include <gmock/gmock.h>

namespace mw {
namespace {

using testing::ElementsAre;

class WebViews : public test::EngineTest {
protected:
    // The area starts 40 below the top of the screen, so a probe at (20, 60) looks at point (20,
    // 20) of the page.
    WebView::Options options() {
        return {.area = {0, 40, 320, 480}, .language = "pt", .listener = [this](const PageRequest& request) {
                    asked.push_back(request.url);
                    if (request.errorCode)
                        errors.push_back(*request.errorCode);
                    // The return value decides whether the load may go on; false stops it.
                    return request.url.find("refused") == std::string::npos;
                }};
    }

    // The requests have to be finished before the frames, which then take in the answers and draw
    // the page.
    void settle() {
        test::finishRequests(engine.http());
        device.frames(2);
    }

    void follow(std::string_view link) {
        device.tapText(link);
        settle();
    }

    test::LoopbackServer server;
    std::vector<std::string> asked;
    std::vector<int> errors;
    // Declared last, so it is destroyed first, while the lists its listener writes to and the
    // server still exist.
    std::shared_ptr<WebView> view = stage.add<WebView>(engine, options());
};

TEST_F(WebViews, ShowsTextPicturesAndStylesAndScrollsToALink) {
    folders.addImage("red.png", {40, 40}, {1, 0, 0});
    server.serve("/art/red.png", {.body = folders.resources.read("red.png")});
    // The sheet imports itself, so loading has to notice the repetition to come to an end.
    server.serve("/look.css", {.body = "@import 'look.css'; body { background: #00f; margin: 0 }"});
    server.serve("/two", {.body = "Second page"});
    server.serve("/one",
                 {.body = "<link rel=stylesheet href=look.css><img src='art/red.png'><p>Olá &amp; hello</p>"
                          "<script>hidden()</script><p style='margin-top: 600px'><a href=two>On</a>"});
    view->request(server.url("/one"));
    settle();

    EXPECT_TRUE(device.findText("Olá & hello"));
    EXPECT_FALSE(device.findText("hidden"));
    EXPECT_EQ(device.colorAt({20, 60}), (Color{1, 0, 0}));
    EXPECT_EQ(device.colorAt({300, 400}), (Color{0, 0, 1}));

    // The margin of 600 puts the link below the window, which is 480 high, until the drag and its
    // coasting bring it up.
    EXPECT_FALSE(device.findText("On"));
    device.drag({160, 450}, {160, 60});
    device.wait(3s);
    follow("On");
    EXPECT_TRUE(device.findText("Second page"));
    // Only pages are put to the listener; the picture and the style sheet load without a question.
    EXPECT_THAT(asked, ElementsAre(server.url("/one"), server.url("/two")));
}

TEST_F(WebViews, AsksBeforeEveryLoadRedirectsIncluded) {
    server.serve("/", {.body = "<p><a href=refused>Direct</a><p><a href=hop>Around</a>"});
    // The address after the redirect also contains "refused", so the listener lets the first hop
    // through and stops the second.
    server.serve("/hop", {.status = 302, .headers = {{"Location", "/refused?again"}}});
    view->request(server.url("/"));
    settle();
    follow("Direct");
    follow("Around");

    EXPECT_THAT(asked, ElementsAre(server.url("/"), server.url("/refused"), server.url("/hop"),
                                   server.url("/refused?again")));
    // The server saw "/" and "/hop" only: a refusal comes before a request is sent. The first page
    // stays on show, which is why its second link can still be tapped.
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_TRUE(device.findText("Direct"));
}

TEST_F(WebViews, ReportsAPageThatCannotBeHad) {
    server.serve("/broken", {.status = 500});
    server.serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    for (const std::string& url :
         {test::LoopbackServer::deadUrl(), server.url("/broken"), server.url("/loop"),
          std::string("resource://missing.html"), std::string()}) {
        view->request(url);
        settle();
    }
    // One code for each address, in order. A redirect that leads back to itself is given up and
    // reported with its own status, 302; a missing resource counts as 404, and an empty address as
    // unreachable.
    EXPECT_THAT(errors, ElementsAre(PageRequest::kUnreachable, 500, 302, 404, PageRequest::kUnreachable));
}

TEST_F(WebViews, RefusesAPageThatNestsTooDeeplyAndKeepsTheOneShown) {
    std::string deep, stray, flat;
    for (int level = 0; level < 2'000; ++level) {
        deep += "<div>";
        // A closing tag of what is not open closes nothing.
        stray += "<div></span>";
        // New paragraphs, items and cells close the ones before them, and the div inside the
        // comment is no tag, so 2000 repetitions stay shallow.
        flat += "<p>Line<li>Item<td><b>bold</b><br><!-- <div> -->";
    }
    server.serve("/", {.body = "Shown"});
    server.serve("/deep", {.body = deep});
    server.serve("/stray", {.body = stray});
    server.serve("/flat", {.body = flat});
    // The plain page goes first, so that there is something to keep when the two deep ones are
    // refused.
    for (const char* page : {"/", "/deep", "/stray"}) {
        view->request(server.url(page));
        settle();
    }
    EXPECT_TRUE(device.findText("Shown"));
    EXPECT_THAT(errors, ElementsAre(PageRequest::kCannotParse, PageRequest::kCannotParse));

    view->request(server.url("/flat"));
    settle();
    EXPECT_TRUE(device.findText("Line"));
}

TEST_F(WebViews, KeepsFilesAndResourcesFromPagesThatAreNotShipped) {
    folders.addImage("red.png", {40, 40}, {1, 0, 0});
    folders.resources.write("secret.html", "Secret");
    folders.resources.write("secret.css", "body { background: red }");
    const std::string folder = "file://" + folders.resources.path().string();
    // Tries each way from a page to local files: a style sheet, pictures, links and a redirect.
    // The scheme in capitals checks that case makes no difference.
    const std::string hostile =
        "<link rel=stylesheet href='resource://secret.css'><body style='margin: 0'>"
        "<img src='resource://red.png'><img src='" +
        folder +
        "/red.png'>"
        "<p style='margin-top: 60px'><a href='RESOURCE://secret.html'>Shipped</a><p><a href='" +
        folder + "/secret.html'>File</a><p><a href='" + server.url("/hop") + "'>Hop</a>";
    server.serve("/", {.body = hostile});
    server.serve("/hop", {.status = 302, .headers = {{"Location", "resource://secret.html"}}});
    folders.temporary.write("page.html", hostile);

    for (const bool downloaded : {false, true}) {
        // A downloaded file is held to the same limits as a page from the server, though it lies
        // on the device.
        downloaded ? view->request(StoredFile{"page.html"}) : view->request(server.url("/"));
        settle();
        // Drops the question about the page itself, so that only those raised by the links remain.
        asked.clear();
        for (const char* link : {"Shipped", "File", "Hop"})
            follow(link);
        // The two direct links are turned down without asking the listener. The hop is an ordinary
        // address and is asked about, but its redirect to a resource is not followed.
        EXPECT_THAT(asked, ElementsAre(server.url("/hop")));
        EXPECT_FALSE(device.findText("Secret"));
        // White shows that neither the red pictures nor the red background of the style sheet got
        // in.
        EXPECT_EQ(device.colorAt({20, 60}), kWhite);
    }
}

TEST_F(WebViews, ChoosesTheLanguageOfAShippedPage) {
    folders.resources.write("pages/en/a.html", "English");
    folders.resources.write("pages/pt/a.html", "Português");
    folders.resources.write("pages/en/b.html", "Untranslated");
    // The view's language is "pt". A locale in the query overrides it, and a page that has no
    // Portuguese version falls back to the English one.
    for (const auto& [url, words] :
         {std::pair("a.html", "Português"), std::pair("a.html?x&locale=en", "English"),
          std::pair("b.html", "Untranslated")}) {
        view->request(std::string("resource://pages/") + url);
        settle();
        EXPECT_TRUE(device.findText(words)) << url;
    }
}

TEST_F(WebViews, APopupClosesOnARefusalAndOnTheBackKey) {
    server.serve("/", {.body = "<a href=refused>Leave</a>"});
    int dismissals = 0;
    for (const bool byLink : {true, false}) {
        const auto popup = WebPopup::open(engine, options(), [&] { ++dismissals; });
        popup->request(server.url("/"));
        settle();
        byLink ? follow("Leave") : device.back();
        EXPECT_TRUE(popup->isRemoved());
        // The count runs on over both rounds: a refused link closes the popup without a dismissal,
        // leaving 0, and the back key then makes it 1.
        EXPECT_EQ(dismissals, byLink ? 0 : 1);
    }
}

} // namespace
} // namespace mw
