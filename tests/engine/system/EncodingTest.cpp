/*
 * Checks digests against known results, and the Base64 and URL codecs in both directions,
 * including text that has to be refused or left as it is.
 */
#include "engine/system/Encoding.h"

#include "engine/system/Digest.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

using namespace std::string_literals;
using enum digest::Algorithm;

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(digest::hex(Sha1, "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(digest::hex(Md5, ""), "d41d8cd98f00b204e9800998ecf8427e");
    // hmac returns raw bytes, so they need toHex before they can be compared; the key comes before
    // the message.
    EXPECT_EQ(encoding::toHex(digest::hmac(Sha1, "Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Encoding, Base64RoundTripsAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\0\xff\xfe\0"s, "AP/+AA=="},
                                                         {"\xfb\xef\xbe"s, "++++"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encoding::toBase64(bytes), text);
        EXPECT_EQ(encoding::fromBase64(text), bytes);
    }
    // Refused are wrong lengths, foreign characters and misplaced padding. "Zh==" fails because
    // its unused low bits are not zero: the same byte is written "Zg==".
    for (const char* text : {"Zg=", "Z!==", "====", "Zg==Zg==", "    ", "Zh==", "=Zg=", "Zm9v\nZm9v"})
        EXPECT_FALSE(encoding::fromBase64(text)) << text;
}

TEST(Encoding, UrlEscapingRoundTripsAndToleratesStrayPercentSigns) {
    EXPECT_EQ(encoding::urlEscape("a b/ç+~"), "a%20b%2F%C3%A7%2B~");
    EXPECT_EQ(encoding::urlUnescape("a%20b%2f%C3%A7+"), "a b/ç+");
    // A percent sign without two hex digits after it stays as it is; "%-1" would slip through a
    // number parser that accepts a sign.
    EXPECT_EQ(encoding::urlUnescape("100% %zz %-1 %4"), "100% %zz %-1 %4");
}

} // namespace
} // namespace mw
