/*
 * Checks the request signing of OAuth 1.0 against fixed vectors, without any network. One test
 * compares the normalised base string, and the other signs whole requests and looks at both
 * results: the protocol parameter list and the Authorization header. Nonce and timestamp are
 * passed in, which makes the signatures repeatable.
 */
#include "zmlibrary/old/social/OAuth1.h"

#include <gmock/gmock.h>

namespace mw::zm::oauth1 {
namespace {

TEST(OAuth1, TheBaseStringNormalisesTheQueryTheBodyAndTheProtocolParameters) {
    // The worked example of the protocol's own description, with names and values that need escaping twice.
    const Parameters sent = {{"c2", ""},
                             {"a3", "2 q"},
                             {"oauth_consumer_key", "9djdkf2tz1nifl7n9o8xfz0f"},
                             {"oauth_token", "kkg2d1bg8f75shh5"},
                             {"oauth_signature_method", "HMAC-SHA1"},
                             {"oauth_timestamp", "137131201"},
                             {"oauth_nonce", "7d8f3e4a"}};
    // The method is upper-cased, the host lower-cased and the default port 80 dropped. In the
    // query, b5 decodes to "=%3D", is escaped to "%3D%253D" and then once more as part of the
    // whole string. Equal names sort by value, so "2%20q" comes before "a", and the empty c2 keeps
    // its equals sign.
    EXPECT_EQ(
        baseString("post", "http://EXAMPLE.COM:80/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b", sent),
        "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%25253D%26c%"
        "2540%3D%26c2%3D%26oauth_consumer_key%3D9djdkf2tz1nifl7n9o8xfz0f%26oauth_nonce%3D7d8f3e4a%26oauth_"
        "signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkg2d1bg8f75shh5");
}

TEST(OAuth1, SignaturesMatchThePublishedExamplesOfAllThreeSteps) {
    struct Step {
        std::string method;
        std::string url;
        Parameters parameters;
        Credentials credentials;
        Freshness freshness;
        std::string signature;
    };
    // The first step has no token yet and signs with the consumer pair alone; the later two add a
    // token and its secret.
    const Step steps[] = {
        {"POST",
         "https://photos.example.net/initiate",
         {{"oauth_callback", "http://printer.example.com/ready"}},
         {"dpf43f3p2l4k3l03", "kd94hf93k423kf44"},
         {"wIjqoS", 137131200},
         "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
        {"POST",
         "https://photos.example.net/token",
         {{"oauth_verifier", "hfdp7dh39dks9884"}},
         {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "hh5s93j4hdidpola", "hdhd0244k9j7ao03"},
         {"walatlh", 137131201},
         "gKgrFCywp7rO0OXSjdot/IHF7IU="},
        {"GET",
         "http://photos.example.net/photos?file=vacation.jpg&size=original",
         {},
         {"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"},
         {"chapoH", 137131202},
         "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
    };
    for (const Step& step : steps) {
        const Signed result = sign(step.method, step.url, step.parameters, step.credentials, step.freshness);
        // The signature covers the other parameters, so it can be appended only after they are
        // complete.
        EXPECT_EQ(result.protocol.back().first, "oauth_signature");
        EXPECT_EQ(result.protocol.back().second, step.signature) << step.url;
        EXPECT_THAT(result.authorization,
                    testing::StartsWith("OAuth oauth_consumer_key=\"dpf43f3p2l4k3l03\""));
        // Base64 may hold "/", "+" and "=", so the header carries the escaped form: a final "="
        // appears as %3D.
        EXPECT_THAT(result.authorization,
                    testing::HasSubstr("oauth_signature=\"" + escape(step.signature) + '"'));
    }
}

} // namespace
} // namespace mw::zm::oauth1
