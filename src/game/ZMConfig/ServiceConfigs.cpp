/*
 * Turns build settings into the config structs of the library's services. Each public function
 * stands alone and returns a new struct; most values are looked up by a path such as
 * "social/appId", while fixed texts and flags are written here. Two private helpers do more than
 * look up: one reshapes tables of identifiers for the game network, and the other writes the body
 * of the feedback mail from the build and the device.
 */
#include "game/ZMConfig/ServiceConfigs.h"

#include "base/Text.h"
#include "engine/system/Device.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/core/ZMDevices.h"

#include <fmt/core.h>

namespace mw::game {
namespace {

// Keeps each entry's name as the key and wraps its identifier in a table entry. Only gamecenterID
// is set; the entry's other fields keep their defaults.
zm::ZMGameNetworkConfig::Table gameCenterTable(const zm::StoreTable& identifiers) {
    zm::ZMGameNetworkConfig::Table table;
    for (const auto& [name, identifier] : identifiers)
        table[name].gamecenterID = identifier;
    return table;
}

std::string mailLine(std::string_view label, std::string_view value) {
    // Ampersands go first: the other way round, the ampersand that replaces part of a "<" would be
    // escaped a second time. The label isn't escaped, so it must be plain text already.
    const std::string escaped = text::replaced(text::replaced(value, "&", "&amp;"), "<", "&lt;");
    // An empty value shows as "-", so its line stays in the mail and the list of lines is the same
    // on each device.
    return fmt::format("{}: {}<br>", label, value.empty() ? "-" : escaped);
}

// Blank lines after the first sentence leave the player room to write above the system details.
// Values that come from the build or the device pass through mailLine, which escapes them.
std::string feedbackMailBody(const zm::ZMBuildSettingsInfo& build, const Device& device) {
    const bool android = zm::ZMDevices::describe(device).android;
    return "<html><body>Help us by sending your feedback.<br><br><br><br><br>System Info<br><br>" +
           mailLine("App name", build.appName) + mailLine("App Version", build.version) +
           mailLine("Device Model", device.model) + mailLine("Device Architecture", device.architecture) +
           mailLine("Platform Name", device.platformName) +
           mailLine("Platform Version", device.platformVersion) +
           mailLine("App Version Code", android ? std::to_string(build.versionCode) : "") +
           mailLine("Display Density Name", "") + "<br></body></html>";
}

} // namespace

// The key and the property id are whole tables, the address a single value, hence the two kinds of
// lookup.
zm::ZMAnalyticsConfig analyticsConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.usageApiKey = build.suppliedTable("analytics/usageApiKey"),
            .propertyId = build.suppliedTable("analytics/propertyId"),
            .url = build.supplied("analytics/url")};
}

zm::ZMFBConfig fbConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.appId = build.supplied("social/appId"),
            .graphAddress = build.supplied("social/graphAddress"),
            .pageId = build.supplied("social/pageId"),
            .pageUrl = build.supplied("social/pageUrl")};
}

// Pages come from "links/" and bare hosts from "hosts/"; a new entry belongs under the prefix that
// fits its kind.
zm::ZMLinksConfig linksConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.maker = build.supplied("links/maker"),
            .privacyPolicy = build.supplied("links/privacyPolicy"),
            .termsOfService = build.supplied("links/termsOfService"),
            .storePage = build.supplied("links/storePage"),
            .appleStoreHost = build.supplied("hosts/appleStore"),
            .googleStoreHost = build.supplied("hosts/googleStore"),
            .amazonStoreHost = build.supplied("hosts/amazonStore"),
            .microblogHost = build.supplied("hosts/microblog")};
}

// The map is keyed by the game's name, which is also the middle part of each settings path. Adding
// a game takes a name in this list and its "appleID" and "bundleID" in the build settings.
zm::ZMInterAppCommunicationConfig interAppCommunicationConfig(const zm::ZMBuildSettingsInfo& build) {
    zm::ZMInterAppCommunicationConfig games;
    for (const std::string name : {"Pinecrest", "Emberlane"}) {
        // Read once and used twice: the bundle id also serves as the game's scheme.
        const std::string bundle = build.supplied("games/" + name + "/bundleID");
        games[name] = {
            .appleID = build.supplied("games/" + name + "/appleID"), .bundleID = bundle, .scheme = bundle};
    }
    return games;
}

// Needs no build settings: the one value set here is fixed.
zm::ZMLocalNotificationsConfig localNotificationsConfig() {
    return {.startsDisabled = true};
}

zm::ZMMoreGamesConfig moreGamesConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.url = build.supplied("links/moreGames")};
}

// Fixed names for the dialogue's texts, the same in every build.
zm::ZMRatingConfig ratingConfig() {
    return {.message = "RateDialogueTitle",
            .updateMessage = "RateDialogueUpdateTitle",
            .rateButton = "RateDialogueConfirm",
            .rateCancelButton = "RateDialogueDeny",
            .rateLaterButton = "RateDialogueDelay"};
}

// Only the address depends on the build; the texts and hashtags are fixed here.
zm::ZMShareConfig shareConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.appName = "ShareCharacterAppName",
            .message = "ShareCharacterMessage",
            .caption = "ShareCharacterCaption",
            .url = build.supplied("links/share"),
            .hashtags = {"Moonwarden", "ZumiGames"}};
}

// Achievements and leaderboards go through the same conversion, so both settings tables need the
// same form: a name and its identifier.
zm::ZMGameNetworkConfig gameNetworkConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.googlePlayGamesAppId = build.supplied("gameNetwork/googlePlayGamesAppId"),
            .achievements = gameCenterTable(build.suppliedTable("gameNetwork/achievements")),
            .leaderboards = gameCenterTable(build.suppliedTable("gameNetwork/leaderboards"))};
}

// The body is written during this call, so it holds the build and device details as they are then.
// It is HTML, and isBodyHtml has to stay true for its tags to work as such.
zm::ZMMailConfig mailConfig(const zm::ZMBuildSettingsInfo& build, const Device& device) {
    return {.Feedback = {.to = {build.supplied("links/feedbackMail")},
                         .subject = "Emberlane - Feedback Mail",
                         .body = feedbackMailBody(build, device),
                         .isBodyHtml = true}};
}

// The link base comes from "links/shortLinks", unlike the other three values, which sit under
// "push/".
zm::ZMPushConfig pushConfig(const zm::ZMBuildSettingsInfo& build) {
    return {.appKey = build.supplied("push/appKey"),
            .appSecret = build.supplied("push/appSecret"),
            .serviceURL = build.supplied("push/serviceURL"),
            .linkBaseURL = build.supplied("links/shortLinks")};
}

// Hands over the whole table as the build supplies it, where the other "links/" entries used here
// are single values.
zm::ZMRegisterConfig registerConfig(const zm::ZMBuildSettingsInfo& build) {
    return build.suppliedTable("links/register");
}

} // namespace mw::game
