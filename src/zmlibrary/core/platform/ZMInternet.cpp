/*
 * Finds out by one request whether the device is online, runs work that depends on the answer, and
 * shows web pop-ups. The constructor starts the probe, and until its reply executeIfInternet()
 * queues work in waiting_. The reply sets internet_ and then empties the queue, after which new
 * work runs at once.
 */
#include "zmlibrary/core/platform/ZMInternet.h"

#include "engine/net/Http.h"
#include "engine/scene/Group.h"
#include "engine/scene/Shapes.h"
#include "engine/system/EventBus.h"
#include "zmlibrary/core/CoreServices.h"

namespace mw::zm {

ZMInternet::ZMInternet(const CoreServices& services, std::string probeUrl, WebPopup platformPopup)
    : services_(services), probeUrl_(std::move(probeUrl)), platformPopup_(std::move(platformPopup)) {
    checkForInternet();
}

void ZMInternet::checkForInternet() {
    probe_ = services_.engine.http().request({.url = probeUrl_}, [this](const HttpReply& reply) {
        // Set before the queue runs, so that a waiting function which calls executeIfInternet()
        // has its work run at once rather than queued.
        internet_ = !reply.isError;
        EventBus& events = services_.engine.events();
        // The queue is moved out first, so a waiting function can't change the vector that this
        // loop walks from the back.
        for (auto waiting = std::exchange(waiting_, {}); !waiting.empty(); waiting.pop_back())
            events.guard([&] { waiting.back()(!reply.isError); });
    });
}

std::optional<bool> ZMInternet::executeIfInternet(std::function<void()> connected,
                                                  std::function<void()> notConnected) {
    const auto work = [connected = std::move(connected),
                       notConnected = std::move(notConnected)](bool online) {
        // Either function may be empty, and then that answer runs nothing.
        if (const auto& function = online ? connected : notConnected)
            function();
    };
    if (internet_)
        work(*internet_);
    else
        waiting_.emplace_back(work);
    return internet_;
}

void ZMInternet::showWebPopup(const Bounds& frame, const std::string& url) {
    if (services_.platform.simulator) {
        const auto rectangle = services_.engine.stage().add<Rect>(frame);
        rectangle->setFillColor(Color::bytes(100, 100, 100));
        placeholder_ = weakNode(*rectangle);
    } else if (platformPopup_.show) {
        platformPopup_.show(frame, url);
    }
}

void ZMInternet::cancelWebPopup() {
    // The lock is null when no rectangle was shown or it is gone already; then the platform's own
    // cancel runs, if it was given.
    if (const auto rectangle = placeholder_.lock())
        rectangle->removeSelf();
    else if (platformPopup_.cancel)
        platformPopup_.cancel();
}

} // namespace mw::zm
