#pragma once

#include "engine/time/Timers.h"
#include "zmlibrary/services/ServiceConfigs.h"
#include "zmlibrary/storage/StorageServices.h"

namespace mw::zm {

/// The native extension for the platform's achievements and leaderboards.
class GameServicesExtension {
public:
    /// False for an answer that carries an error.
    using Answer = std::function<void(bool ok)>;

    virtual ~GameServicesExtension() = default;

    /// `provider` is "gamecenter" or "google".
    virtual void init(std::string_view provider, Answer answer) = 0;
    /// As started by the player.
    virtual void login(Answer answer) = 0;
    virtual void logout() = 0;
    [[nodiscard]] virtual bool isConnected() const = 0;

    /// Reports it as wholly complete.
    virtual void unlockAchievement(std::string_view identifier, bool showsCompletionBanner,
                                   Answer answer) = 0;
    virtual void resetAchievements(Answer answer) = 0;
    virtual void showAchievements() = 0;

    virtual void setHighScore(std::string_view leaderboard, double score) = 0;
    /// The week's scores of one board, or all boards when it is empty.
    virtual void showLeaderboards(std::string_view leaderboard) = 0;
};

/// Reports achievements and scores to the game service of the build's store. What is unlocked while the
/// player is signed out is kept, and reported at every sign-in.
/// In the simulator, and without the extension, every operation does nothing.
class ZMGameNetwork {
public:
    ZMGameNetwork(const StorageServices& services, ZMGameNetworkConfig config);

    void login(GameServicesExtension::Answer callback = {});
    void logout(std::function<void()> callback = {});
    [[nodiscard]] bool isConnected() const { return service_ && service_->isConnected(); }

    /// Reports it again at every call. An id that is not configured is ignored.
    void unlockAchievement(const std::string& id, std::function<void()> extraCallback = {},
                           bool showBanner = false);
    [[nodiscard]] bool isAchievementUnlocked(const std::string& id) const;
    [[nodiscard]] const ZMGameNetworkConfig::Table& getAchievementsArray() const {
        return config_.achievements;
    }
    /// Only the "gamecenter" provider can.
    void resetAchievements();
    void showAchievements();

    /// A board that is not configured, or none, is an error. Without a score nothing is posted.
    void postHighScore(const std::string& boardID, std::optional<double> score);
    void showLeaderboard(const std::string& boardID = {});

private:
    enum class Provider { None, GameCenter, Google };

    void mergeAchievements();
    void reportUnlocked();
    /// An answer that is dropped when it comes after this object's end.
    [[nodiscard]] GameServicesExtension::Answer whileHere(GameServicesExtension::Answer answer) const;

    const StorageServices& services_;
    ZMGameNetworkConfig config_;
    GameServicesExtension* service_;
    Provider provider_ = Provider::None;
    Timer loggedOut_;
    std::shared_ptr<void> existence_ = std::make_shared<char>();
};

} // namespace mw::zm
