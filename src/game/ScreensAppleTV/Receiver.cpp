#include "game/ScreensAppleTV/Receiver.h"

#include "game/Character/Character.h"
#include "zmlibrary/stage/ZMContentStack.h"

#include <algorithm>

namespace mw::game::television {
namespace {

constexpr std::array kReceivers{paths::kTvHome, paths::kTvWardrobe, paths::kTvEntry, paths::kTvTrivia};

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
    if (std::ranges::count(kReceivers, message.path) == 0)
        return report("there is no receiver '" + message.path + "'");
    finish([&stack = contentStack(), message] { stack.pushContentAndStart({message.path, message}); });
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
