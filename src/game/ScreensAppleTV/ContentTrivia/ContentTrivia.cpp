/*
 * Keeps at most one riddle panel on screen and replaces it as messages arrive. The constructor
 * shows the first riddle; "changeTrivia" sets the locale and builds a new panel, and
 * "completeTrivia" plays the success of the current one. Panels come from a module that may be
 * absent, so panel_ can be null between messages.
 */
#include "game/ScreensAppleTV/ContentTrivia/ContentTrivia.h"

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/storage/ZMI18n.h"

#include <algorithm>
#include <cctype>

namespace mw::game::television {
namespace {

constexpr int kFirstRiddle = 1;

} // namespace

ContentTrivia::ContentTrivia(const zm::SkeletonServices& services, zm::ZMContentStack& stack, zm::Route route)
    : Receiver(services, stack, std::move(route)) {
    showRiddle(kFirstRiddle);
}

void ContentTrivia::receive(const TvMessage& message) {
    if (message.eventType == "changeTrivia") {
        // The locale goes first, so that the new panel is built under it. A refused one is
        // reported, and the riddle still changes.
        changeLocale(message.locale);
        showRiddle(message.triviaId);
    } else if (message.eventType == "completeTrivia" && panel_) {
        panel_->playSuccess();
    }
}

void ContentTrivia::changeLocale(const std::string& locale) {
    // A locale becomes the name of a folder, and this one comes from another device.
    const auto isPlain = [](unsigned char letter) {
        // The parameter is unsigned because std::isalnum is undefined for negative values. A dot
        // or a slash fails here, so "../pt" is refused.
        return std::isalnum(letter) || letter == '-' || letter == '_';
    };
    // The empty case needs its own test: all_of is true for an empty range.
    if (locale.empty() || !std::ranges::all_of(locale, isPlain))
        return report("'" + locale + "' is no locale");
    services_.i18n.setLocale(locale);
}

void ContentTrivia::showRiddle(int id) {
    // Emptying the member first leaves it null when no module is found, so a later
    // "completeTrivia" does nothing.
    if (const auto old = std::exchange(panel_, {})) {
        old->gameObject_stop();
        old->removeSelf();
    }
    if (const auto module = services_.modules.require<TriviaPanel::Module>(TriviaPanel::kPath)) {
        panel_ = gameObject_insert(insert((*module)({.id = id, .size = services_.screen.size()})));
        panel_->setPosition(services_.screen.center());
    }
}

} // namespace mw::game::television
