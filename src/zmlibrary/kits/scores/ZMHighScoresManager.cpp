/*
 * Keeps two lists for each category, the newest scores and the best ones, as one JSON object at a
 * saved place. Reading goes through getInfoForCategory, which creates and saves a category on the
 * way, so even a getter may write. A new score is posted first, then put into both lists, which
 * are trimmed and stored together.
 */
#include "zmlibrary/kits/scores/ZMHighScoresManager.h"

#include "base/Json.h"
#include "zmlibrary/services/ZMGameNetwork.h"

namespace mw::zm {

bool kSortDescending(const Score& first, const Score& second) {
    // Strict, as std::stable_sort requires: two equal scores give false either way round and keep
    // their order.
    return first > second;
}

bool kSortAscending(const Score& first, const Score& second) {
    return first < second;
}

// The place is built from the member config_, since the parameter has already been moved from;
// this needs config_ to stay declared before place_.
ZMHighScoresManager::ZMHighScoresManager(const StorageServices& services, ZMGameNetwork& network,
                                         ZMHighScoresManagerConfig config)
    : services_(services), network_(network),
      config_(std::move(config)), place_{config_.settingsKey, config_.filename} {}

ZMHighScoresManagerConfig::Category
ZMHighScoresManager::getConfigForCategory(std::string_view category) const {
    const auto found = config_.categories.find(category);
    return found == config_.categories.end() ? ZMHighScoresManagerConfig::Category{} : found->second;
}

Json ZMHighScoresManager::getInfoForCategory(const std::string& category) {
    Json info = member(place_.read(services_), category);
    // If either list is missing, both start over from the initial scores.
    if (!member(info, "scores").is_array() || !member(info, "highScores").is_array()) {
        info = newInfo(category);
        store(category, info);
    }
    return info;
}

std::vector<Score> ZMHighScoresManager::getScoresForCategory(const std::string& category) {
    return getInfoForCategory(category).at("scores").get<std::vector<Score>>();
}

std::vector<Score> ZMHighScoresManager::getHighScoresForCategory(const std::string& category) {
    return getInfoForCategory(category).at("highScores").get<std::vector<Score>>();
}

void ZMHighScoresManager::addScoreToCategory(const std::string& category, const Score& score) {
    const ZMHighScoresManagerConfig::Category config = getConfigForCategory(category);
    // Posted first, so that a board the game service doesn't know stops the score before it is stored.
    if (!config.leaderboard.empty()) {
        // A record without that field, or with something other than a number in it, is posted as
        // no value.
        const Score& posted = config.leaderboardKey.empty() ? score : member(score, config.leaderboardKey);
        network_.postHighScore(config.leaderboard,
                               posted.is_number() ? std::optional(posted.get<double>()) : std::nullopt);
    }

    std::vector<Score> latest = getScoresForCategory(category);
    std::vector<Score> best = getHighScoresForCategory(category);
    // The newest goes in front, so that the cut below drops the oldest.
    latest.insert(latest.begin(), score);
    best.push_back(score);
    // Being last before a stable sort, the new score lands behind its equals: with a size of 3 and
    // 50, 40, 40 stored, another 40 comes fourth and is cut.
    std::stable_sort(best.begin(), best.end(), config.sort);
    for (std::vector<Score>* const list : {&latest, &best})
        list->resize(std::min(list->size(), config.size));
    store(category, {{"scores", latest}, {"highScores", best}});
}

void ZMHighScoresManager::resetCategory(const std::string& category) {
    store(category, newInfo(category));
}

Json ZMHighScoresManager::newInfo(const std::string& category) const {
    const ZMHighScoresManagerConfig::Category config = getConfigForCategory(category);
    const auto scores =
        config.initialScores ? config.initialScores->get<std::vector<Score>>() : std::vector<Score>{};
    std::vector<Score> best = scores;
    std::stable_sort(best.begin(), best.end(), config.sort);
    return {{"scores", scores}, {"highScores", best}};
}

void ZMHighScoresManager::store(const std::string& category, const Json& info) {
    // The whole object is read and written back, so that the other categories survive.
    Json all = place_.read(services_);
    all[category] = info;
    place_.write(services_, all);
}

} // namespace mw::zm
