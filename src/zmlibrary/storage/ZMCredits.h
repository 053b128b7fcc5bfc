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

/// What a change of a credit pays for, in the payer's own terms, such as the ids of a step that another file
/// keeps.
using PaymentNote = std::map<std::string, int, std::less<>>;

/// A change of a credit that was saved with its note and not yet settled.
struct CreditPayment {
    std::string name;
    int quantity = 0;
    PaymentNote work{};
};

/// The payload of a credit's notification.
struct CreditChange {
    std::string name;
    int previousValue = 0;
    int newValue = 0;
    /// The change is on the disk: it was not deferred, and the write went well.
    bool saved = false;
};

/// A credit has no bounds, and may go below zero.
class ZMCredits {
public:
    /// A stored credit that is no whole number within the bounds of an int, or that doesn't fit `credit`,
    /// which may hold it to what a game writes, is damage: the document is set aside and the credit starts
    /// from its configured value, or from none.
    ZMCredits(TableBackend& tables, EventBus& events, ZMNotification& notifications,
              const std::optional<StoredShape>& credit = std::nullopt);

    /// Adds the configured credits that the document lacks, and saves.
    void init(const std::optional<ZMCreditsConfig>& config, Console& console);

    /// Where the changes of one credit, or of all, are announced.
    [[nodiscard]] static SignalPath changes() { return {"ZMCredits", "creditsChanged"}; }
    [[nodiscard]] static SignalPath changes(std::string_view name) { return changes() / name; }

    /// 0 for a credit that has no value.
    [[nodiscard]] int getCredits(std::string_view name) const;

    /// Stores, saves, then notifies, also when the value stays the same.
    void setCredits(std::string_view name, int quantity, Save when = Save::Now);
    /// Both give the new value.
    int addCredits(std::string_view name, int quantity = 1, Save when = Save::Now);
    int removeCredits(std::string_view name, int quantity = 1, Save when = Save::Now);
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

private:
    [[nodiscard]] std::optional<int> valueOf(std::string_view name) const;
    int change(std::string_view name, double by, Save when, std::string_view operation);

    ZMNotification& notifications_;
    SavedRecord record_;
};

} // namespace mw::zm
