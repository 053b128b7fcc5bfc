/*
 * Opens the C library by its Linux name, calls a function found in it, and checks that errors name
 * what was missing.
 */
#include "engine/system/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace mw {
namespace {

TEST(SharedLibrary, FindsAFunctionAndSaysWhatIsMissing) {
    Result<SharedLibrary> library = SharedLibrary::open("libc.so.6");
    ASSERT_TRUE(library) << library.error();
    decltype(&std::strlen) length = nullptr;
    EXPECT_TRUE(library->find(length, "strlen"));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("moon"), 4U);

    // length still points to strlen here; a failed find() must reset it to null, so that the
    // earlier function is not called by mistake.
    const Status missing = library->find(length, "moonwarden_nothing");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), "libc.so.6 has no function moonwarden_nothing");
    EXPECT_EQ(length, nullptr);

    const Result<SharedLibrary> absent = SharedLibrary::open("libmoonwarden-absent.so.1");
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.error().find("libmoonwarden-absent.so.1"), std::string::npos) << absent.error();
}

} // namespace
} // namespace mw
