/// The screens of the television build mirror a phone. They take no input: every change is a message.
#pragma once

#include "game/Screens/Routes.h"
#include "game/ZMNtvOS.h"
#include "zmlibrary/stage/Content.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::game {
class Character;
class Characters;
} // namespace mw::game

namespace mw::game::television {

/// Listens to the channel while it is started, and gives way at once to the screen that the phone asks for:
/// a receiver, or the stack's placeholder for any other path, which gives way in turn to the next one.
class Receiver : public zm::Content {
public:
    /// The message that asked for it; an empty one for the first screen.
    using Config = TvMessage;

protected:
    Receiver(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route);

    /// An override must call it.
    void onStart() override;
    /// Hears every message but "PushContentAndStart".
    virtual void receive(const TvMessage&) {}
    /// Leaves for the receiver that the message names.
    virtual void push(const TvMessage& message);

    [[nodiscard]] const Config& config() const { return route().config<Config>(); }
    /// The person of a message, without a parent. Null, and reported, when this build can't draw them.
    [[nodiscard]] std::shared_ptr<Character> newCharacter(Characters& characters,
                                                          const TvMessage& message) const;
    void report(const std::string& problem) const;

    const zm::SkeletonServices& services_;
};

} // namespace mw::game::television
