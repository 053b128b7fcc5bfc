/*
 * Puts recorders in the place of native ad extensions, so that a test can see what they were asked
 * and decide what they answer. installIn adds each recorder both to the registry that it installs
 * in the engine and to a map from which the test takes the same object; the factory does likewise
 * for instances made later. Calls end up in one ordered list, which the query methods search,
 * while the readiness answers come from flags that the test sets.
 */
#include "support/monetisation/RecordingAdExtension.h"

#include "engine/Engine.h"
#include "engine/native/Extensions.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace mw::test {
namespace {

constexpr std::string_view kNames[] = {
    "ZMNAdcolony",  "ZMNAmazonAds", "ZMNAppLovin", "ZMNInMobi", "ZMNMMedia", "ZMNMoPub",     "ZMNMobileCore",
    "ZMNPlayhaven", "ZMNSmaato",    "ZMNStartApp", "ZMNVmax",   "ZMNVungle", "ZMNChartboost"};

class RecordingFactory final : public zm::NativeAdFactory {
public:
    explicit RecordingFactory(RecordingAdExtensions& all) : all_(all) {}

    std::string newInstance() override {
        // The count rises before it is used, so the names run ZMNAdX-1, ZMNAdX-2 and so on. The
        // instance is in the map and the registry before its name is returned, so the caller can
        // look it up at once.
        std::string name = fmt::format("ZMNAdX-{}", ++all_.instances);
        auto extension = std::make_shared<RecordingAdExtension>();
        all_.extensions[name] = extension;
        all_.registry->add(name, extension);
        return name;
    }

private:
    // A plain reference, because the object behind it holds the registry that this factory is
    // added to; a shared pointer back could keep both alive for ever.
    RecordingAdExtensions& all_;
};

} // namespace

void RecordingAdExtension::registerVideoCallbacks(Callback start, Callback stop) {
    record("registerVideoCallbacks");
    videoStarted = std::move(start);
    videoStopped = std::move(stop);
}

void RecordingAdExtension::showBanner(const BannerRequest& request) {
    lastBanner = request;
    // A missing option is written as a dash: the size "small" on a phone, without an id, ends the
    // text in "small phone -".
    record("showBanner", fmt::format("{},{} {} {} {}", request.position.x, request.position.y,
                                     request.sizeName.value_or("-"),
                                     request.onPhone ? (*request.onPhone ? "phone" : "tablet") : "-",
                                     request.bannerId.value_or("-")));
}

bool RecordingAdExtension::hasInterstitialReady(const std::string& placement) {
    record("hasInterstitialReady", placement);
    return interstitialReady;
}

bool RecordingAdExtension::hasIncentivizedInterstitialReady() {
    record("hasIncentivizedInterstitialReady");
    return rewardedReady;
}

bool RecordingAdExtension::enableMoreGamesCache() {
    // A refused call leaves no record, just as offer() leaves none for the optional callbacks.
    if (offersAll)
        record("enableMoreGamesCache");
    return offersAll;
}

bool RecordingAdExtension::backKeyPressed() {
    if (offersAll)
        record("backKeyPressed");
    return offersAll;
}

std::vector<std::string> RecordingAdExtension::names() const {
    std::vector<std::string> names;
    // A call with an empty argument, such as an empty placement, looks the same here as one
    // without an argument.
    for (const Call& call : calls)
        names.push_back(call.argument.empty() ? call.name : call.name + " " + call.argument);
    return names;
}

bool RecordingAdExtension::called(std::string_view name) const {
    return std::ranges::any_of(calls, [name](const Call& call) { return call.name == name; });
}

std::string RecordingAdExtension::argumentOf(std::string_view name) const {
    // Searches from the end, so the latest call wins. The result is also empty when that call had
    // no argument.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->name == name)
            return call->argument;
    return {};
}

Json RecordingAdExtension::initSettings() const {
    // init recorded its settings as text, which is parsed back here; a default Json means that
    // init was not called.
    const std::string settings = argumentOf("init");
    return settings.empty() ? Json() : Json::parse(settings);
}

RecordingAdExtensions& RecordingAdExtensions::installIn(Engine& engine) {
    auto registry = std::make_shared<zm::NativeAdExtensions>();
    // The engine keeps it alive as long as the extensions' registry.
    auto all = std::shared_ptr<RecordingAdExtensions>(new RecordingAdExtensions{.registry = registry});
    for (const std::string_view name : kNames) {
        auto extension = std::make_shared<RecordingAdExtension>();
        all->extensions[std::string(name)] = extension;
        registry->add(std::string(name), extension);
    }
    registry->addFactory("ZMNAdXFactory", std::make_shared<RecordingFactory>(*all));
    engine.extensions().install<zm::NativeAdExtensions>(registry);
    engine.extensions().install<RecordingAdExtensions>(all);
    // The reference outlives this function because the engine was given a share of the object
    // above.
    return *all;
}

RecordingAdExtension& RecordingAdExtensions::operator[](const std::string& name) const {
    const auto found = extensions.find(name);
    // Throws on an unknown name, so a misspelt one fails the test instead of giving a recorder
    // that nothing calls.
    if (found == extensions.end())
        throw std::out_of_range("no recording extension " + name);
    return *found->second;
}

} // namespace mw::test
