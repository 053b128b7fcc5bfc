/*
 * Resolves links against a parsed page address and compares the text that results, then checks a
 * base with no path and the reading of a query value.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

TEST(Url, ResolvesLinksAsABrowserDoes) {
    const Url page = Url::parse("HTTP://host/a/b/page.html?q=1#top");
    const std::pair<const char*, const char*> cases[] = {
        {"next.html", "http://host/a/b/next.html"},
        {" ../up.html?x=a:b ", "http://host/a/up.html?x=a:b"},
        {"../../../../root", "http://host/root"},
        {"..", "http://host/a/"},
        {"/abs", "http://host/abs"},
        {"//other/x", "http://other/x"},
        {"#end", "http://host/a/b/page.html?q=1#end"},
        {"?r=2", "http://host/a/b/page.html?r=2"},
        {"FILE:///etc/passwd", "file:///etc/passwd"},
        {"host:close", "host:close"},
    };
    for (const auto& [link, expected] : cases)
        EXPECT_EQ(page.resolve(link).text(), expected) << link;
    EXPECT_EQ(Url::parse("http://host").resolve("x").text(), "http://host/x");
    // The key has to match whole: aname ends in name and comes first, yet the second pair is the
    // answer, its %20 decoded.
    EXPECT_EQ(Url::parse("x:?aname=1&name=a%20b").queryValue("name"), "a b");
}

} // namespace
} // namespace mw
