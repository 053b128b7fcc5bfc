#pragma once

#include "base/Json.h"
#include "base/Signal.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/services/WinPhoneEvent.h"

#include <map>
#include <vector>

namespace mw::test {

/// The second phone platform's native side: it writes down every call, answers the queries that the test
/// has answers for, and sends events when the test tells it to.
class FakeWinPhone {
public:
    struct Call {
        std::string name;
        Json payload;
    };

    explicit FakeWinPhone(EventBus& events) : events_(events) {
        listening_ = events.listen<zm::WinPhoneEvent>([this](const zm::WinPhoneEvent& event) {
            calls.push_back({event.name, event.payload ? *event.payload : Json::object()});
            if (const auto answer = answers.find(event.name); answer != answers.end() && event.answer)
                *event.answer = answer->second;
        });
    }

    /// Its listener's answer, null when there was none.
    Json send(std::string name, const Json& fields = Json::object()) {
        Json answer;
        events_.dispatch(
            zm::WinPhoneNativeEvent{.name = std::move(name), .fields = &fields, .answer = &answer});
        return answer;
    }

    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.name);
        return names;
    }

    /// The payload of the latest call of that name; null when there was none.
    [[nodiscard]] Json payloadOf(std::string_view name) const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->name == name)
                return call->payload;
        return {};
    }

    std::vector<Call> calls;
    std::map<std::string, Json, std::less<>> answers;

private:
    EventBus& events_;
    Subscription listening_;
};

} // namespace mw::test
