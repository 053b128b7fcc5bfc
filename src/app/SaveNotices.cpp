#include "app/SaveNotices.h"

#include "engine/native/Dialogs.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::app {

using Kind = zm::SaveTrouble::Kind;

SaveNotices::SaveNotices(const zm::StorageServices& services)
    : services_(services), listening_(services.databases.onTrouble.connect(
                               [this](const zm::SaveTrouble& trouble) { tell(trouble); })),
      savedAgain_(services.databases.onSaved.connect([this](const std::string& name) { saved(name); })) {
    // A save that can't be read can't be written either, and that is what the player is told first.
    const auto& troubles = services.databases.troubles();
    for (const bool unread : {true, false})
        for (const zm::SaveTrouble& trouble : troubles)
            if ((trouble.kind == Kind::NotReading) == unread)
                tell(trouble);
}

void SaveNotices::tell(const zm::SaveTrouble& trouble) {
    const bool failed = trouble.kind != Kind::SetAside && trouble.kind != Kind::Lost;
    if (failed)
        failing_.insert(trouble.name);
    // A full disk fails every save in turn, and one alert says it all.
    const bool shown = std::exchange(failed ? toldFailing_ : toldSetAside_, true);
    if (!shown)
        show(trouble);
}

void SaveNotices::show(const zm::SaveTrouble& trouble) {
    const bool damage = trouble.kind == Kind::SetAside || trouble.kind == Kind::Lost;
    const std::string title = trouble.kind == Kind::SetAside     ? "SaveSetAsideTitle"
                              : trouble.kind == Kind::Lost       ? "SaveLostTitle"
                              : trouble.kind == Kind::NotReading ? "SaveNotReadingTitle"
                                                                 : "SaveNotSavingTitle";
    const std::string message = trouble.kind == Kind::SetAside                    ? "SaveSetAsideMessage"
                                : trouble.kind == Kind::Lost                      ? "SaveLostMessage"
                                : trouble.kind == Kind::NotSaving && trouble.busy ? "SaveBusyMessage"
                                : trouble.kind == Kind::NotSaving                 ? "SaveNotSavingMessage"
                                : trouble.kind == Kind::Undone && trouble.busy    ? "EntryBusyMessage"
                                : trouble.kind == Kind::NotReading && services_.databases.readsFolder()
                                    ? "SaveNotReadingPartMessage"
                                : trouble.kind == Kind::NotReading ? "SaveNotReadingMessage"
                                                                   : "EntryNotSavedMessage";
    // The file's name is for the console, where setting it aside was reported.
    AlertOptions alert{.title = services_.i18n.t(title), .message = services_.i18n.t(message)};
    // What was set aside is told at every start until the player has dismissed its notice, which speaks for
    // all that came to light while it was up. What comes to light after that gets a notice of its own.
    if (damage)
        alert.onAnswer = [this, alive = std::weak_ptr(alive_)](std::optional<std::size_t>) {
            if (alive.expired())
                return;
            toldSetAside_ = false;
            services_.databases.told();
        };
    services_.engine.dialogs().showAlert(std::move(alert));
}

void SaveNotices::saved(const std::string& name) {
    if (failing_.erase(name) > 0 && failing_.empty())
        toldFailing_ = false;
}

} // namespace mw::app
