#pragma once

#include "base/Time.h"
#include "engine/native/Dialogs.h"
#include "zmlibrary/storage/sql/Database.h"

namespace mw::zm {

/// Native alerts that show only so often. An alert is known by its title and has to be added in every run;
/// its counters outlast the run, in the library's own database.
class ZMAlert {
public:
    explicit ZMAlert(Engine& engine);

    /// A limit of 0 or less is none.
    Status addAlert(AlertOptions alert, int timesToDisplay = -1, int timesPerSession = 1);
    /// Shows once in a run at most, and only when `interval` has passed since it was first added or last
    /// shown.
    Status addTimeControledAlert(AlertOptions alert, int timesToDisplay, std::chrono::minutes interval);

    /// True when its limits let it show. One whose counters can't be read does not.
    bool displayAlert(const std::string& title);
    Status dontShowAgain(const std::string& title);
    Status resetAlert(const std::string& title);
    /// Also moved by adding the alert for the first time, and by the two above.
    [[nodiscard]] std::optional<WallTime> getLastTimeDisplayed(const std::string& title);

private:
    struct Registered {
        AlertOptions alert;
        int timesToDisplay = -1;
        int timesPerSession = 1;
        std::optional<std::chrono::seconds> timeInterval;
        int displayedThisSession = 0;
    };

    Status add(Registered registered);
    Status setTimesDisplayed(const std::string& title, int times);
    /// None while the clock reads no calendar time.
    [[nodiscard]] std::optional<std::int64_t> now() const;

    Engine& engine_;
    Database database_;
    std::map<std::string, Registered> registered_;
};

} // namespace mw::zm
