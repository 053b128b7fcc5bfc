/*
 * Turns the event bus into named calls that return an answer and named listeners that can give
 * one. An answer has to be written during the dispatch itself, because `call` passes pointers to
 * its own argument and local variable, which must not be used after it returns.
 */
#include "zmlibrary/services/winphone/WinPhoneChannel.h"

#include "base/Json.h"
#include "engine/system/EventBus.h"

namespace mw::zm {

Json WinPhoneChannel::call(std::string name) const {
    return call(std::move(name), Json::object());
}

Json WinPhoneChannel::call(std::string name, const Json& payload) const {
    Json answer;
    events_.dispatch(WinPhoneEvent{.name = std::move(name), .payload = &payload, .answer = &answer});
    return answer;
}

Subscription WinPhoneChannel::listen(std::string name, Listener listener) const {
    return events_.listen<WinPhoneNativeEvent>(
        [name = std::move(name), listener = std::move(listener)](const WinPhoneNativeEvent& event) {
            if (event.name != name)
                return;
            static const Json kNoFields = Json::object();
            Json answer = listener(event.fields ? *event.fields : kNoFields);
            if (event.answer)
                *event.answer = std::move(answer);
        });
}

// Zero and an empty string count as true.
bool isTrue(const Json& answer) {
    return !answer.is_null() && !(answer.is_boolean() && !answer.get<bool>());
}

} // namespace mw::zm
