#include "game/ScreensAppleTV/Receiver.h"

#include "game/Character/Character.h"
#include "game/ScreensAppleTV/ContentCharacterCustomization/ContentCharacterCustomization.h"
#include "game/ScreensAppleTV/ContentEntry/ContentEntry.h"
#include "game/ScreensAppleTV/ContentHome/ContentHome.h"
#include "game/ScreensAppleTV/ContentTrivia/ContentTrivia.h"
#include "zmlibrary/stage/ZMContentStack.h"
#include "zmlibrary/stage/ZMContents/ZMDefaultContent.h"

namespace mw::game::television {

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

namespace {

/// Shows the screen that a message asks for on a stack that its receiver has left.
void show(const zm::SkeletonServices& services, zm::ZMContentStack& stack, const TvMessage& message) {
    // The phone names the receiver by its path, and may run another version of the game. A path that names
    // no receiver is one that this build can't show with a message: the stack's placeholder stands in for it,
    // as for any path that the stack can't find.
    if (auto route =
            zm::Route::toOneOf<ContentHome, ContentCharacterCustomization, ContentEntry, ContentTrivia>(
                message.path, message)) {
        stack.pushContentAndStart(std::move(*route));
        return;
    }
    // The placeholder hears nothing itself, and the phone goes on sending: it keeps the receiver's ear, so
    // that the next screen asked for takes its place at once, as it would a receiver's.
    const auto placeholder = stack.pushContentAndStart(zm::Route::to<zm::ZMDefaultContent>());
    placeholder->whileAlive(services.notifications.registerListener(
        {"tvOS", "dataReceived"}, [&services, &stack, &placeholder = *placeholder](const TvMessage& next) {
            if (next.eventType != "PushContentAndStart")
                return;
            stack.popOrStopContent(placeholder);
            show(services, stack, next);
        }));
}

} // namespace

void Receiver::push(const TvMessage& message) {
    finish([&services = services_, &stack = contentStack(), message] { show(services, stack, message); });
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
