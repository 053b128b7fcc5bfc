/*
 * Keeps a record of achievements in the settings and passes unlocks and scores on to the native
 * game service. The constructor finds the service, merges the configured identifiers into the
 * record and then starts the provider. An unlock is saved before it is sent, and reportUnlocked()
 * sends the saved ones again after a successful Game Center start or login. The service's answers
 * come back through whileHere(), since they may arrive after this object is gone.
 */
#include "zmlibrary/services/ZMGameNetwork.h"

#include "base/Json.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/storage/ZMSettingsFile.h"

namespace mw::zm {
namespace {

// Holds an object that maps each achievement id to its record: "gamecenterID", "gpgsID",
// "unlocked" and "showBanner". Under another key, earlier unlocks would no longer be found.
constexpr std::string_view kAchievementsKey = "kGameNetworkAchievementsKey";

} // namespace

ZMGameNetwork::ZMGameNetwork(const StorageServices& services, ZMGameNetworkConfig config)
    : services_(services), config_(std::move(config)),
      service_(services.platform.simulator ? nullptr
                                           : services.engine.extensions().find<GameServicesExtension>()) {
    if (!service_)
        return;
    // Comes before init(), because its answer leads to reportUnlocked(), which reads this record.
    mergeAchievements();
    if (services.config.store.apple) {
        // Set before init() as well: unlockAchievement() picks the identifier by it.
        provider_ = Provider::GameCenter;
        service_->init("gamecenter", whileHere([this](bool ok) {
                           if (ok)
                               reportUnlocked();
                       }));
    } else if (services.config.store.google) {
        provider_ = Provider::Google;
        // Login is tried whatever init answers, and a successful login reports the unlocks. Game
        // Center has no such second step here and reports straight from init.
        service_->init("google", whileHere([this](bool) { login(); }));
    }
}

// Fills gaps without undoing anything: emplace() leaves an identifier that is already stored, and
// "unlocked" is not touched. Records of ids that have left the configuration stay too. An empty
// identifier is not written, so unlockAchievement() finds none and sends nothing.
void ZMGameNetwork::mergeAchievements() {
    const Json& stored = services_.settings.read(kAchievementsKey);
    Json saved = stored.is_object() ? stored : Json::object();
    for (const auto& [id, identifiers] : config_.achievements) {
        Json& record = saved[id];
        if (!record.is_object())
            record = Json::object();
        if (!identifiers.gamecenterID.empty())
            record.emplace("gamecenterID", identifiers.gamecenterID);
        if (!identifiers.gpgsID.empty())
            record.emplace("gpgsID", identifiers.gpgsID);
    }
    services_.settings.write(kAchievementsKey, saved);
}

// existence_ has no other owner, so the weak pointer expires with this object. Lambdas that
// capture `this` must go through here. The answer is called without a test and must not be empty,
// which is why login() wraps its optional callback.
GameServicesExtension::Answer ZMGameNetwork::whileHere(GameServicesExtension::Answer answer) const {
    return [existence = std::weak_ptr(existence_), answer = std::move(answer)](bool ok) {
        if (!existence.expired())
            answer(ok);
    };
}

// Saved unlocks are sent before the callback runs. Without a service the callback is not called at
// all.
void ZMGameNetwork::login(GameServicesExtension::Answer callback) {
    if (!service_)
        return;
    service_->login(whileHere([this, callback = std::move(callback)](bool ok) {
        if (ok)
            reportUnlocked();
        if (callback)
            callback(ok);
    }));
}

void ZMGameNetwork::logout(std::function<void()> callback) {
    if (!service_)
        return;
    service_->logout();
    // The native logout gives no answer, so a short timer stands in for one and the callback runs
    // after this method has returned.
    if (callback)
        loggedOut_ = services_.engine.timers().after(1ms, std::move(callback));
}

void ZMGameNetwork::reportUnlocked() {
    // A copy, because unlockAchievement() writes this same setting during the loop.
    const Json saved = services_.settings.read(kAchievementsKey);
    for (const auto& [id, record] : saved.items())
        if (isAchievementUnlocked(id))
            unlockAchievement(id, {}, boolAt(record, "showBanner").value_or(false));
}

// Saves first, so an unlock that cannot be sent now is there for reportUnlocked(). An id without a
// record is ignored, and so is everything when there is no service. The extra callback runs on any
// answer, even a failed one, but not when nothing was sent.
void ZMGameNetwork::unlockAchievement(const std::string& id, std::function<void()> extraCallback,
                                      bool showBanner) {
    Json saved = services_.settings.read(kAchievementsKey);
    if (!service_ || !member(saved, id).is_object())
        return;
    saved[id].update({{"unlocked", true}, {"showBanner", showBanner}});
    services_.settings.write(kAchievementsKey, saved);

    const auto identifier = textAt(saved[id], provider_ == Provider::GameCenter ? "gamecenterID" : "gpgsID");
    if (provider_ == Provider::None || !identifier)
        return;
    service_->unlockAchievement(*identifier, showBanner,
                                whileHere([callback = std::move(extraCallback)](bool) {
                                    if (callback)
                                        callback();
                                }));
}

bool ZMGameNetwork::isAchievementUnlocked(const std::string& id) const {
    return service_ &&
           boolAt(member(services_.settings.read(kAchievementsKey), id), "unlocked").value_or(false);
}

void ZMGameNetwork::resetAchievements() {
    if (provider_ != Provider::GameCenter)
        return;
    // The local flags are cleared only once the service confirms, so a failed reset leaves both
    // sides as they were. The records themselves stay, since unlockAchievement() needs them.
    // provider_ is set only when service_ exists, so no null test is needed.
    service_->resetAchievements(whileHere([this](bool ok) {
        if (!ok)
            return;
        Json saved = services_.settings.read(kAchievementsKey);
        for (Json& record : saved)
            if (record.is_object())
                record["unlocked"] = false;
        services_.settings.write(kAchievementsKey, saved);
    }));
}

void ZMGameNetwork::showAchievements() {
    if (service_)
        service_->showAchievements();
}

// The checks run in order: without a service even an unknown board goes unnoticed, and a missing
// score only prints a warning before the board is looked at.
void ZMGameNetwork::postHighScore(const std::string& boardID, std::optional<double> score) {
    if (!service_)
        return;
    if (!score)
        return services_.engine.console().print(
            "WARNING : ZMGameNetwork : trying to post nil score to Game Center");
    if (boardID.empty())
        throw Error("ERROR : ZMGameNetwork : postHighScore - boardID cannot be nil");
    const auto found = config_.leaderboards.find(boardID);
    if (found == config_.leaderboards.end())
        throw Error("ERROR : ZMGameNetwork : postHighScore - No leaderboard was found with boardID " +
                    boardID);

    // Only Google's score is multiplied: 12.5 with a multiplier of 100 is sent as 1250, while Game
    // Center gets 12.5. A board without an identifier for the current provider is skipped
    // silently.
    const ZMGameNetworkConfig::Identifiers& board = found->second;
    if (provider_ == Provider::GameCenter && !board.gamecenterID.empty())
        service_->setHighScore(board.gamecenterID, *score);
    else if (provider_ == Provider::Google && !board.gpgsID.empty())
        service_->setHighScore(board.gpgsID, *score * board.multiplier);
}

// Unlike postHighScore(), an unknown board is no error here: the empty name is passed instead, as
// it is for any provider but Game Center.
void ZMGameNetwork::showLeaderboard(const std::string& boardID) {
    const auto board = config_.leaderboards.find(boardID);
    if (service_)
        service_->showLeaderboards(provider_ == Provider::GameCenter && board != config_.leaderboards.end()
                                       ? board->second.gamecenterID
                                       : "");
}

} // namespace mw::zm
