#include "game/ScreensAppleTV/Receiver.h"

#include "game/Character/Character.h"
#include "game/ScreensAppleTV/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/ScreensAppleTV/ContentEntry/ContentEntry.h"
#include "game/ScreensAppleTV/ContentHome/ContentHome.h"
#include "game/ScreensAppleTV/ContentTrivia/ContentTrivia.h"
#include "zmlibrary/stage/ZMContentStack.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mw::game::television {
namespace {

/// The way to a receiver, with the message that names it.
using Way = zm::Route (*)(TvMessage);

/// Each receiver's path, as a message names it, and the way to it.
constexpr std::array<std::pair<std::string_view, Way>, 4> kReceivers{{
    {ContentHome::kPath, &zm::Route::to<ContentHome>},
    {ContentCharacterCustomization::kPath, &zm::Route::to<ContentCharacterCustomization>},
    {ContentEntry::kPath, &zm::Route::to<ContentEntry>},
    {ContentTrivia::kPath, &zm::Route::to<ContentTrivia>},
}};

} // namespace

Receiver::Receiver(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route)
    : Content(stack, std::move(route)), services_(services) {}

void Receiver::onStart() {
    whileAlive(
        services_.notifications.registerListener({"tvOS", "dataReceived"}, [this](const TvMessage& message) {
            if (message.eventType == "PushContentAndStart")
                push(message);
            else
                receive(message);
        }));
}

void Receiver::push(const TvMessage& message) {
    const auto* const receiver = std::ranges::find(kReceivers, std::string_view(message.path),
                                                   &std::pair<std::string_view, Way>::first);
    if (receiver == kReceivers.end())
        return report("there is no receiver '" + message.path + "'");
    finish(
        [&stack = contentStack(), route = receiver->second(message)] { stack.pushContentAndStart(route); });
}

std::shared_ptr<Character> Receiver::newCharacter(Characters& characters, const TvMessage& message) const {
    if (!message.characterConfig) {
        report("the message holds no character");
        return nullptr;
    }
    // The phone may run another version of the game, with people whom this one does not know.
    try {
        return std::make_shared<Character>(characters, *message.characterConfig);
    } catch (const Error& error) {
        report(error.what());
        return nullptr;
    }
}

void Receiver::report(const std::string& problem) const {
    services_.engine.diagnostics().reportError("ScreensAppleTV: " + problem);
}

} // namespace mw::game::television
