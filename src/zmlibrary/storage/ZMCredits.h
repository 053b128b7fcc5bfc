/// Named counters, such as energy and purchases, that announce every change.
#pragma once

#include "zmlibrary/core/ZMNotification.h"
#include "zmlibrary/storage/documents/SavedRecord.h"
#include "zmlibrary/storage/documents/StoredShape.h"

#include <map>
#include <optional>

namespace mw {
class Console;
} // namespace mw

namespace mw::zm {

/// The credits that exist from the first start, with their starting values.
using ZMCreditsConfig = std::map<std::string, int, std::less<>>;

/// A change of one credit, among several that are saved together.
struct CreditDelta {
    std::string name;
    double by = 0;
};

/// What purchases count in another file, noted beside the credits that they grant: for each product, the
/// count that its books must reach.
using PurchaseNote = std::map<std::string, int, std::less<>>;

/// What a change of a credit pays for, in the payer's own terms, such as the ids of a step that another file
/// keeps.
using PaymentNote = std::map<std::string, int, std::less<>>;

/// A change of a credit that was saved with its note and not yet settled.
struct CreditPayment {
    std::string name;
    int quantity = 0;
    PaymentNote work{};

    bool operator==(const CreditPayment&) const = default;
};

/// The payload of a credit's notification.
struct CreditChange {
    std::string name;
    double previousValue = 0;
    double newValue = 0;
    /// The change is on the disk: it was not deferred, and the write went well.
    bool saved = false;
};

/// A credit is any number, with no bounds: it may go below zero, hold a fraction, and is exact as a whole
/// number far beyond the range of an int. A stored text that holds a number is read as that number.
class ZMCredits {
public:
    static constexpr std::string_view kFilename = "ZMCreditsFile.json";

    /// A stored credit that is no number, nor a text holding one, is damage: the document is set aside and
    /// the credit starts from its configured value, or from none.
    ZMCredits(TableBackend& tables, EventBus& events, ZMNotification& notifications);

    /// Adds the configured credits that the document lacks, and saves.
    void init(const std::optional<ZMCreditsConfig>& config, Console& console);

    /// Where the changes of one credit, or of all, are announced.
    [[nodiscard]] static SignalPath changes() { return {"ZMCredits", "creditsChanged"}; }
    [[nodiscard]] static SignalPath changes(std::string_view name) { return changes() / name; }

    /// 0 for a credit that has no value.
    [[nodiscard]] double getCredits(std::string_view name) const;
    /// The whole credits that it holds, for what counts in units: rounded down, so that a fraction never
    /// makes up a unit, and within the range of an int.
    [[nodiscard]] int wholeCredits(std::string_view name) const { return whole(getCredits(name)); }
    /// The whole units of any number of credits, as wholeCredits() counts them.
    [[nodiscard]] static int whole(double credits);

    /// Stores, saves, then notifies, also when the value stays the same.
    void setCredits(std::string_view name, double quantity, Save when = Save::Now);
    /// Both give the new value. A sum beyond the largest finite number stops there.
    double addCredits(std::string_view name, double quantity = 1, Save when = Save::Now);
    double removeCredits(std::string_view name, double quantity = 1, Save when = Save::Now);
    /// Notifies nobody.
    void deleteCredits(std::string_view name, Save when = Save::Now);

    /// True when every change so far is on the disk. Cheap when they already were.
    bool saveCredits() { return record_.save(); }

    /// Changes a credit to pay for work that another file keeps, and saves the change and `work` in one
    /// write. The payment stays in the document until settlePayment(), so that a start after a kill can ask
    /// whether the work was kept. When it can't be saved nothing changes, nobody is told, and it is false.
    /// There is one payment at a time.
    bool pay(std::string_view name, int quantity, PaymentNote work);
    /// The payment that was saved and not yet settled.
    [[nodiscard]] std::optional<CreditPayment> unsettledPayment() const;
    /// Forgets the payment, and gives back what it changed unless the work was kept.
    void settlePayment(bool workKept);

    /// Makes every change of a purchase in one write, with `counts` added to the note of purchases, which
    /// stays in the document until settlePurchases(), so that a start after a kill can finish what the
    /// other file keeps. Then announces each change. A change that can't be saved now stays in memory, to
    /// be saved at the next chance, as the store has been paid: false then.
    bool grant(const std::vector<CreditDelta>& deltas, const PurchaseNote& counts);
    /// Whether every change so far is on the disk.
    [[nodiscard]] bool isSaved() const { return record_.isSaved(); }
    /// Hears true at a save that fails, and false once a later one has put every change on the disk
    /// (`SavedRecord::onFailing`).
    [[nodiscard]] Signal<bool>& onFailing() { return record_.onFailing; }
    /// What the note of purchases holds: empty once they are settled.
    [[nodiscard]] PurchaseNote unsettledPurchases() const;
    /// Forgets the note, once the other file holds what it says.
    void settlePurchases();

private:
    [[nodiscard]] std::optional<double> valueOf(std::string_view name) const;
    double change(std::string_view name, double by, Save when, std::string_view operation);

    ZMNotification& notifications_;
    SavedRecord record_;
};

} // namespace mw::zm
