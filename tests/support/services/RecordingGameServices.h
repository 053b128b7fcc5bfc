/*
 * Stands in for the platform's game service in tests: a request that takes an answer is answered
 * with `online` before the call returns, and what the game reports or opens becomes a line of text
 * in `reports` for the test to compare.
 */
#pragma once

#include "base/Text.h"
#include "engine/native/Extensions.h"
#include "zmlibrary/services/ZMGameNetwork.h"

namespace mw::test {

/// A game service that answers at once and keeps a line for each thing that it is told.
class RecordingGameServices : public zm::GameServicesExtension {
public:
    static RecordingGameServices& installIn(Engine& engine) {
        const auto service = std::make_shared<RecordingGameServices>();
        engine.extensions().install<zm::GameServicesExtension>(service);
        // The local shared pointer ends here, so the reference is good only as long as the engine
        // keeps what was installed.
        return *service;
    }

    void init(std::string_view, Answer answer) override { answer(online); }
    // Doesn't change `online`: after logout() a login answers false until the test sets the flag
    // again.
    void login(Answer answer) override { answer(online); }
    void logout() override { online = false; }
    [[nodiscard]] bool isConnected() const override { return online; }
    void unlockAchievement(std::string_view id, bool banner, Answer answer) override {
        // Noted even while offline; the id "a" with a banner gives "a with banner".
        reports.push_back(std::string(id) + (banner ? " with banner" : ""));
        answer(online);
    }
    void resetAchievements(Answer answer) override { answer(online); }
    void showAchievements() override { reports.emplace_back("achievements"); }
    void setHighScore(std::string_view board, double score) override {
        reports.push_back(std::string(board) + " " + text::fromNumber(score));
    }
    void showLeaderboards(std::string_view board) override {
        reports.push_back("boards " + std::string(board));
    }

    bool online = true;
    std::vector<std::string> reports;
};

} // namespace mw::test
