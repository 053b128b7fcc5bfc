#pragma once

#include "base/Signal.h"

#include <memory>
#include <set>
#include <string>

namespace mw::zm {
struct SaveTrouble;
struct StorageServices;
} // namespace mw::zm

namespace mw::app {

/// Tells the player when a save was damaged or can't be written: at once for what happened before, and
/// whenever it happens later. Damage gets one alert at a time, however many files it strikes, and counts as
/// told once the player has dismissed it. Saves that fail get one alert, and another only once every save
/// that failed has been written again.
class SaveNotices {
public:
    explicit SaveNotices(const zm::StorageServices& services);
    SaveNotices(const SaveNotices&) = delete;
    SaveNotices& operator=(const SaveNotices&) = delete;

private:
    void tell(const zm::SaveTrouble& trouble);
    void show(const zm::SaveTrouble& trouble);
    void saved(const std::string& name);

    const zm::StorageServices& services_;
    bool toldSetAside_ = false;
    bool toldFailing_ = false;
    std::set<std::string> failing_;
    Subscription listening_;
    Subscription savedAgain_;
    /// Lets an alert that is answered after the notices are gone leave them be.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

} // namespace mw::app
