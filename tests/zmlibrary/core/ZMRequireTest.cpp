/*
 * Tests a registry that hands out modules by dotted name. provide() stores a factory, and
 * require() runs it on first demand and shares the result afterwards. A request may carry a
 * version suffix or a redirected name, and one that finds nothing gives null. Failures of the
 * factories go to the diagnostics, or to the console when nobody listens there.
 */
#include "zmlibrary/core/ZMRequire.h"

#include "base/Console.h"

#include <gmock/gmock.h>

namespace mw::zm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ZMRequireTest : public testing::Test {
protected:
    // The module's value is its own path, so resolve() shows which module a request really ended
    // at.
    void provideNamed(const std::string& path) { modules.provideValue(path, path); }
    void provideBroken(std::string_view path, const char* message) {
        modules.provide<std::string>(path,
                                     [message]() -> std::shared_ptr<std::string> { throw Error(message); });
    }
    std::string resolve(std::string_view path) {
        const auto module = modules.require<std::string>(path);
        return module ? *module : "nothing";
    }

    Console console;
    Diagnostics diagnostics;
    // A redirect to a dotted path replaces the whole request, while one without a dot replaces its
    // last piece: lib.alias becomes lib.Sibling.
    ZMRequire modules{console, diagnostics, {{"short", "lib.Long"}, {"alias", "Sibling"}}};
    std::vector<std::string> printed, reported;
    // The subscriptions are declared after the lists they write to, so they are destroyed first
    // and cannot write to a list that is gone.
    Subscription printing = console.onLine.connect([this](auto line) { printed.emplace_back(line); });
    Subscription reporting =
        diagnostics.onError.connect([this](auto text, bool) { reported.emplace_back(text); });
};

TEST_F(ZMRequireTest, ResolvesVersionsAndRedirectsSilently) {
    for (const char* path : {"lib.A", "zmlibrary.old.A-v1", "lib.A-v2", "lib.Long", "lib.Sibling"})
        provideNamed(path);
    // This makes the request for lib.A-v3 fall back to plain lib.A, and the failure must stay out
    // of both logs.
    provideBroken("zmlibrary.old.A-v3", "rusty");

    // A versioned module is found in zmlibrary.old or under its own path. A redirect looks at the
    // last piece only, so any.where.short works, but short-v1 does not match it.
    for (const auto& [request, module] : {std::pair{"lib.A", "lib.A"},
                                          {"lib.A-v1", "zmlibrary.old.A-v1"},
                                          {"lib.A-v2", "lib.A-v2"},
                                          {"lib.A-v3", "lib.A"},
                                          {"lib.A-", "lib.A"},
                                          {"short", "lib.Long"},
                                          {"any.where.short", "lib.Long"},
                                          {"short-v1", "nothing"},
                                          {"lib.alias", "lib.Sibling"},
                                          {"lib.Missing", "nothing"},
                                          {"", "nothing"}})
        EXPECT_EQ(resolve(request), module) << request;
    // A module of another type counts as not found.
    EXPECT_FALSE(modules.require<int>("lib.A"));
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_THAT(printed, IsEmpty());
}

TEST_F(ZMRequireTest, LoadsOnceUnderEveryNameAndRetriesWhatWasMissing) {
    // Nothing is provided yet. The miss must not be remembered, or the request after provide()
    // would fail too.
    EXPECT_FALSE(modules.require<int>("short"));
    int loads = 0;
    modules.provide<int>("lib.Long", [&] { return std::make_shared<int>(++loads); });
    EXPECT_EQ(loads, 0);
    // Compares pointers: both names must lead to the one shared object, made by a single run of
    // the factory.
    EXPECT_EQ(modules.require<int>("short"), modules.require<int>("lib.Long"));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(modules.oldRequire<int>("short"));
}

TEST_F(ZMRequireTest, ReportsEveryRequestForABrokenModuleWhateverItsMessage) {
    // The message sounds like a missing module, but the request must still be treated as a broken
    // one and reported.
    provideBroken("Bad", "table not found");
    EXPECT_EQ(resolve("Bad"), "nothing");
    // With no listener left, the second report goes to the console, and it repeats the message of
    // the first failure.
    reporting.reset();
    EXPECT_EQ(resolve("Bad"), "nothing");
    EXPECT_THAT(reported, ElementsAre("ZMRequire: require for 'Bad' failed with message: table not found"));
    EXPECT_THAT(printed, ElementsAre("ZMRequire: require for 'Bad' failed with message: "
                                     "(loop or previous error) table not found"));
}

TEST_F(ZMRequireTest, AModuleThatAsksForItselfGetsNothing) {
    // The inner request arrives while the factory is still running. It gets null and one report
    // instead of endless recursion, and the outer load then completes.
    modules.provide<std::string>("Loop",
                                 [&] { return std::make_shared<std::string>("saw " + resolve("Loop")); });
    EXPECT_EQ(resolve("Loop"), "saw nothing");
    EXPECT_THAT(reported, ElementsAre(testing::HasSubstr("(loop or previous error)")));
}

TEST(StringSplit, DropsOnlyTheOuterEmptyPieces) {
    EXPECT_THAT(stringSplit(".a..b.", '.'), ElementsAre("a", "", "b"));
    EXPECT_THAT(stringSplit("", '.'), IsEmpty());
}

} // namespace
} // namespace mw::zm
