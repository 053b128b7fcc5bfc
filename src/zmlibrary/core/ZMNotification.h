/// The publish-and-subscribe hub for the program's own events.
#pragma once

#include "base/Signal.h"

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace mw {
class Engine;
}

namespace mw::zm {

/// Sent just before a full-screen ad covers the game.
inline constexpr std::string_view kZMWillBlockUI = "kZMWillBlockUI";

/// A name, or a list of names from outer to inner: "CreditChanged", {"Tutorial", event}, {"Vase", 1}.
class SignalPath {
public:
    struct Name {
        Name(const char* name) : text(name) {}
        Name(std::string_view name) : text(name) {}
        Name(std::string name) : text(std::move(name)) {}
        Name(int number) : text(std::to_string(number)) {}

        std::string text;
    };

    SignalPath(const char* name) : names_{name} {}
    SignalPath(std::string_view name) : names_{std::string(name)} {}
    SignalPath(const std::string& name) : names_{name} {}
    SignalPath(std::initializer_list<Name> names);

    [[nodiscard]] static SignalPath of(std::vector<std::string> names) {
        SignalPath path(names.at(0));
        path.names_ = std::move(names);
        return path;
    }

    [[nodiscard]] const std::vector<std::string>& names() const { return names_; }

    /// The path one level further in.
    friend SignalPath operator/(SignalPath path, Name name) {
        path.names_.push_back(std::move(name.text));
        return path;
    }

private:
    std::vector<std::string> names_;
};

/// All of one notify, for a listener that hears several signals or kinds of payload.
struct Notification {
    const SignalPath& path;
    const std::any& payload;
};

/// A listener on a path hears that path and every path below it. A notify calls the outer levels first, and
/// on each level the newest listener first. Listeners may register, leave and notify while they are called.
class ZMNotification {
public:
    /// What the listeners that return something returned, in call order.
    using Results = std::vector<std::any>;

    explicit ZMNotification(Engine& engine);
    ZMNotification(const ZMNotification&) = delete;
    ZMNotification& operator=(const ZMNotification&) = delete;
    ~ZMNotification();

    /// The listener takes nothing, the payload by its exact type, or a `Notification`; it is deregistered
    /// through the subscription. Its failure, a payload of another type included, becomes an unhandled-error
    /// event and the notify goes on.
    template <class Listener>
    Subscription registerListener(const SignalPath& path, Listener listener) {
        return add(path, adapt(std::function(std::move(listener))), Protection::Guarded);
    }

    /// The same, except that a failure of the listener ends the notify and reaches its caller.
    template <class Listener>
    Subscription registerPlainListener(const SignalPath& path, Listener listener) {
        return add(path, adapt(std::function(std::move(listener))), Protection::None);
    }

    /// Removes every listener on and below a top-level name.
    void deregisterAll(std::string_view name);

    Results notify(const SignalPath& path) { return deliver({path, std::any()}); }

    /// Several values travel as one struct. Every kind of text travels as `std::string`.
    template <class Payload>
    Results notify(const SignalPath& path, Payload payload) {
        if constexpr (std::is_convertible_v<Payload, std::string_view>)
            return deliver({path, std::any(std::string(std::move(payload)))});
        else
            return deliver({path, std::any(std::move(payload))});
    }

    /// A function that notifies `path` with whatever it is given. It must not outlive the centre.
    [[nodiscard]] auto signal(SignalPath path) {
        return
            [this, path = std::move(path)](auto... payload) { return notify(path, std::move(payload)...); };
    }

private:
    enum class Protection { None, Guarded };
    using Receiver = std::function<std::any(const Notification&)>;
    struct Entry;
    struct Level;

    template <class Answer, class... Argument>
    static Receiver adapt(std::function<Answer(Argument...)> listener) {
        static_assert(sizeof...(Argument) <= 1, "a notification has one payload");
        return [listener = std::move(listener)]([[maybe_unused]] const Notification& sent) -> std::any {
            if constexpr (std::is_void_v<Answer>)
                return listener(argument<std::remove_cvref_t<Argument>>(sent)...), std::any();
            else
                return listener(argument<std::remove_cvref_t<Argument>>(sent)...);
        };
    }

    template <class Wanted>
    static const Wanted& argument(const Notification& sent) {
        static_assert(!std::is_same_v<Wanted, std::string_view>, "text travels as std::string");
        if constexpr (std::is_same_v<Wanted, Notification>)
            return sent;
        else if (const auto* payload = std::any_cast<Wanted>(&sent.payload))
            return *payload;
        else
            failOnPayload(sent.path);
    }

    [[noreturn]] static void failOnPayload(const SignalPath& path);

    Subscription add(const SignalPath& path, Receiver receiver, Protection protection);
    Results deliver(const Notification& notification);

    Engine& engine_;
    std::shared_ptr<Level> root_;
};

} // namespace mw::zm
