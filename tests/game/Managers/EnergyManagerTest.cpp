/*
 * Checks how EnergyManager counts, caps, pays and announces energy on top of the stored credits,
 * with a ceiling of 10 and option prices from a small constants file. Stored amounts are
 * fractional numbers, while the manager reports whole units. Several tests rebuild the storage and
 * the manager over the same folders, to show which state is on disk and which is lost with the
 * process.
 */
#include "game/Managers/Reward/EnergyManager.h"

#include "game/Configs/GameDB.h"
#include "game/ZMConfig/Products.h"
#include "support/storage/TestStorage.h"

#include <gtest/gtest.h>

#include <limits>

namespace mw::game {
namespace {

class Energy : public testing::Test {
protected:
    Energy() {
        folders.resources.write("DefaultTagsData/Constants.json", R"({"energyConfig": {
            "maxPlantRewards": 10, "energyByOptionId": {"11": 3, "12": 0},
            "finishedEnergyCountsToOfferNotifications": {"1": true, "2": false, "3": true}}})");
        restart();
    }

    void restart() {
        energy.reset();
        // The storage is replaced inside this expression, so the manager that uses its services
        // has to be gone by then.
        energy.emplace(device.emplace(folders).services());
    }
    void set(double amount) { device->services().credits.setCredits(kCreditEnergy, amount); }

    test::TestFolders folders;
    std::optional<test::TestStorage> device;
    std::optional<EnergyManager> energy;
};

TEST_F(Energy, TheCapCutsGrantsToItsCeilingExactlyButNeverTakesAway) {
    struct Case {
        double before;
        int amount;
        bool overrideMax;
        double after;
        bool aboveMax;
        /// Whole units.
        int withoutPending;
    };
    // From 8, a grant of 5 would make 13 and is cut to 10, so 2 are pending. From 12, a grant adds
    // nothing but a loss of 1 still counts, and it is pending as -1, which gives 12 without it. At
    // 9.5 the cut grant is 0.5, and 9.5 rounds down to 9.
    for (const Case& grant : {Case{8, 5, false, 10, true, 8},
                              {8, 2, false, 10, false, 8},
                              {12, 3, false, 12, true, 12},
                              {12, -1, false, 11, false, 12},
                              {10, 1, true, 11, false, 10},
                              {1, -3, true, -2, false, 1},
                              {9.5, 2, false, 10, true, 9},
                              {-0x1p40, 2, false, -0x1p40 + 2, false, std::numeric_limits<int>::min()},
                              {0x1p40, 3, false, 0x1p40, true, std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(testing::Message() << grant.before << " + " << grant.amount);
        set(grant.before);
        // Pending energy adds up over grants, so what the case before left would spoil this one's
        // count.
        energy->resetPendingCredits();
        EXPECT_EQ(energy->incrementCredits(grant.amount, {.overrideMax = grant.overrideMax, .pending = true}),
                  grant.aboveMax);
        EXPECT_EQ(device->services().credits.getCredits(kCreditEnergy), grant.after);
        EXPECT_EQ(energy->getCurrentCredits(true), grant.withoutPending)
            << "only what was granted is pending";
        EXPECT_EQ(energy->isMaxed(), grant.after >= 10);
    }
}

/// Stored energy may be any number: it counts in whole units, rounded down, so that a fraction never pays
/// for a decision, and a payment takes its cost from what is stored.
TEST_F(Energy, AFractionalOrNegativeEnergyCountsItsWholeUnitsAndPaysFromWhatIsStored) {
    struct Case {
        double stored;
        int counted;
        double afterPaying;
    };
    // Rounding goes down and not towards zero, so -1.5 counts as -2. Paying 1 takes it from the
    // stored number, 2.5 to 1.5, and does not ask whether there is enough.
    for (const Case& held :
         {Case{2.5, 2, 1.5}, {0.5, 0, -0.5}, {-1.5, -2, -2.5}, {0x1p40, 2147483647, 0x1p40 - 1}}) {
        SCOPED_TRACE(held.stored);
        device->services().credits.setCredits(kCreditEnergy, held.stored);
        EXPECT_EQ(energy->available(), held.counted);
        EXPECT_EQ(energy->pay(-1, {{"optionId", 11}}), EnergyPurse::Payment::Saved);
        energy->settlePayment(true);
        restart();
        EXPECT_EQ(device->services().credits.getCredits(kCreditEnergy), held.afterPaying);
    }
}

TEST_F(Energy, ListenersSeeEveryOperationCompleteAndPendingEnergyOutlastsAKill) {
    set(5);
    std::vector<int> collected;
    Subscription listener =
        energy->onCreditChanged.connect([&] { collected.push_back(energy->getCurrentCredits(true)); });
    energy->incrementCredits(2, {.pending = true});
    energy->resetPendingCredits();
    energy->resetPendingCredits();
    energy->incrementCredits(1, {.pending = true});
    // The grant of 2 is announced while it is pending, so 5 is seen. Each reset is announced, even
    // the second that changes nothing, and the last grant makes 8 with 1 pending.
    EXPECT_EQ(collected, (std::vector{5, 7, 7, 7}));

    listener.reset();
    restart();
    // The stored total holds the pending 1, and the new manager no longer sets it apart.
    EXPECT_EQ(energy->getCurrentCredits(true), 8);
}

TEST_F(Energy, NotificationsAreOfferedOnceForEachListedTimeOfRunningOut) {
    // Each call runs the energy from 3 to 0 once, and the restart shows that the count of such
    // times is stored. The constants list the first and the third as true, the second as false and
    // the fourth not at all.
    const auto runOut = [&] {
        set(3);
        EXPECT_FALSE(energy->shouldOfferLocalNotifications());
        energy->purse().change(-3, true);
        restart();
        return energy->shouldOfferLocalNotifications();
    };
    EXPECT_TRUE(runOut());
    energy->markLocalNotificationsOffered();
    EXPECT_FALSE(energy->shouldOfferLocalNotifications());
    EXPECT_FALSE(runOut());
    EXPECT_TRUE(runOut());
    EXPECT_FALSE(runOut()) << "an offer that was never shown lapses";
}

TEST_F(Energy, AnOptionWithoutAPriceCostsOne) {
    EXPECT_EQ(energy->costOfOption(11), 3);
    // A listed price of 0 is a real price; the default of 1 is for options that are not listed.
    EXPECT_EQ(energy->costOfOption(12), 0);
    EXPECT_EQ(energy->costOfOption(99), 1);
}

} // namespace
} // namespace mw::game
