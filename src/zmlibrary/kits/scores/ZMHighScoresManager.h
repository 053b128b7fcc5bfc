#pragma once

#include "zmlibrary/kits/SavedPlace.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace mw::zm {

class ZMGameNetwork;

/// A number, or a record of the game's own; it is stored as it is.
using Score = Json;

/// Whether the first goes before the second in the list of the best.
using ScoreOrder = std::function<bool(const Score&, const Score&)>;
[[nodiscard]] bool kSortDescending(const Score& first, const Score& second);
[[nodiscard]] bool kSortAscending(const Score& first, const Score& second);

struct ZMHighScoresManagerConfig {
    struct Category {
        /// Of each of the two lists.
        std::size_t size = 10;
        ScoreOrder sort = kSortDescending;
        /// The game service's board that every new score is posted to, if any.
        std::string leaderboard;
        /// For scores that are records: the field to post.
        std::string leaderboardKey;
        /// A list; none when null.
        std::shared_ptr<const Json> initialScores;
    };

    /// One that is not named here has the defaults.
    std::map<std::string, Category, std::less<>> categories;
    /// A document to use in place of the settings.
    std::string filename;
    std::string settingsKey = "kHighScoresSettingsKey";
};

/// The latest and the best scores of each game mode. They are read anew every time, so that several managers
/// can share one store.
class ZMHighScoresManager {
public:
    ZMHighScoresManager(const StorageServices& services, ZMGameNetwork& network,
                        ZMHighScoresManagerConfig config);

    [[nodiscard]] ZMHighScoresManagerConfig::Category getConfigForCategory(std::string_view category) const;
    /// Both lists, as "scores" and "highScores". A category that is asked for the first time is saved.
    Json getInfoForCategory(const std::string& category);
    /// The newest first.
    std::vector<Score> getScoresForCategory(const std::string& category);
    std::vector<Score> getHighScoresForCategory(const std::string& category);

    void addScoreToCategory(const std::string& category, const Score& score);
    void resetCategory(const std::string& category);

private:
    [[nodiscard]] Json newInfo(const std::string& category) const;
    void store(const std::string& category, const Json& info);

    const StorageServices& services_;
    ZMGameNetwork& network_;
    ZMHighScoresManagerConfig config_;
    SavedPlace place_;
};

} // namespace mw::zm
