/*
 * Compares the data version in the settings with the configured one and runs the steps that lie
 * between, one version at a time. init() is the entry: a first start runs the initial setup and
 * takes the configured version at once, a later one goes through forwardToVersion(). After that it
 * compares the build's name with the last one logged and sends a hit if they differ.
 */
#include "zmlibrary/storage/ZMVersion.h"

#include "base/Console.h"
#include "zmlibrary/core/EventHits.h"
#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

constexpr std::string_view kLoggedVersion = "kLoggedVersion";

} // namespace

ZMVersion::ZMVersion(ZMVersionConfig config, ZMSettingsFile& settings, ZMRequire& modules, Console& console)
    : config_(std::move(config)), settings_(settings), modules_(modules), console_(console) {}

bool ZMVersion::init(const std::string& buildVersion, EventHits& hits) {
    // Has to be read before anything is written below, since both branches may store a version and
    // the hit depends on whether there was one before.
    const bool hadVersion = settings_.read<int>(kZMVersionNumber).has_value();
    if (hadVersion) {
        forwardToVersion(config_.version);
    } else {
        // A setup step whose function isn't found is passed over, where a fixture like that
        // throws, and what a step answers has no bearing on the version written.
        for (const ZMVersionConfig::Step& step : config_.initialSetup)
            if (const auto function = functionOf(step))
                function();
        settings_.write(kZMVersionNumber, config_.version);
    }

    const std::string build = buildVersion.empty() ? "Unknown" : buildVersion;
    const auto logged = settings_.read<std::string>(kLoggedVersion);
    if (logged != build) {
        // "Install" needs both to be absent: a stored data version without a logged build still
        // counts as an update.
        hits.sendEventHit({.category = "ZM-General",
                           .action = logged || hadVersion ? "Update" : "Install",
                           .label = build});
        settings_.write(kLoggedVersion, build);
    }
    return hadVersion;
}

void ZMVersion::forwardToVersion(int targetVersion) {
    int version = std::max(0, settings_.read(kZMVersionNumber, 0));
    if (targetVersion < version)
        console_.print(
            "WARNING : ZMVersion : forwardToVersion - update version is older that current version!");

    // From version 2 to 4 with a fixture for 3 only, that fixture runs and 3 is stored, then 4 is
    // stored without a step. Storing after each step means that a failure at 4 would leave 3, and
    // the finished fixture isn't run twice. A target below the stored version runs nothing and
    // leaves it as it is.
    for (; version < targetVersion; ++version) {
        const auto fixture = config_.fixtures.find(version + 1);
        if (fixture != config_.fixtures.end() && !loadFixture(fixture->second)) {
            console_.print(fmt::format(
                "WARNING : ZMVersion : forwardToVersion - failed when running fixture #{}! (current version: {})",
                version + 1, version));
            return;
        }
        settings_.write(kZMVersionNumber, version + 1);
    }
}

bool ZMVersion::loadFixture(const ZMVersionConfig::Step& fixture) {
    if (const auto function = functionOf(fixture))
        return function();
    // Null when the step is a function given directly but empty; it has no name to show, hence
    // "nil".
    const auto* named = std::get_if<ZMVersionConfig::ModuleFunction>(&fixture);
    throw Error(fmt::format("ERROR : ZMVersion : loadFixture - load method {} not found!",
                            named ? named->name : "nil"));
}

ZMVersionConfig::Function ZMVersion::functionOf(const ZMVersionConfig::Step& step) {
    const auto* named = std::get_if<ZMVersionConfig::ModuleFunction>(&step);
    if (!named)
        return std::get<ZMVersionConfig::Function>(step);
    const auto module = modules_.require<ZMVersionConfig::Module>(named->module);
    return module && module->contains(named->name) ? module->at(named->name) : nullptr;
}

} // namespace mw::zm
