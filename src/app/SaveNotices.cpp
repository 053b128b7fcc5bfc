#include "app/SaveNotices.h"

#include "app/Assembly.h"
#include "engine/native/Dialogs.h"
#include "game/GameServices.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::app {
namespace {

using Kind = zm::SaveTrouble::Kind;

class SaveNotices {
public:
    explicit SaveNotices(const zm::StorageServices& services)
        : services_(services), listening_(services.databases.onTrouble.connect(
                                   [this](const zm::SaveTrouble& trouble) { tell(trouble); })),
          savedAgain_(services.databases.onSaved.connect([this](const std::string& name) { saved(name); })) {
        for (const zm::SaveTrouble& trouble : services.databases.troubles())
            tell(trouble);
    }

private:
    void tell(const zm::SaveTrouble& trouble) {
        const bool failed = trouble.kind != Kind::SetAside;
        if (failed)
            failing_.insert(trouble.name);
        // A full disk fails every save in turn, and one alert says it all.
        if (std::exchange(failed ? toldFailing_ : toldSetAside_, true))
            return;
        const std::string title = trouble.kind == Kind::SetAside ? "SaveSetAsideTitle" : "SaveNotSavingTitle";
        const std::string message = trouble.kind == Kind::SetAside    ? "SaveSetAsideMessage"
                                    : trouble.kind == Kind::NotSaving ? "SaveNotSavingMessage"
                                                                      : "EntryNotSavedMessage";
        // The file's name is for the console, where setting it aside was reported.
        services_.engine.dialogs().showAlert(
            {.title = services_.i18n.t(title), .message = services_.i18n.t(message)});
    }

    void saved(const std::string& name) {
        if (failing_.erase(name) > 0 && failing_.empty())
            toldFailing_ = false;
    }

    const zm::StorageServices& services_;
    bool toldSetAside_ = false;
    bool toldFailing_ = false;
    std::set<std::string> failing_;
    Subscription listening_;
    Subscription savedAgain_;
};

} // namespace

void showSaveTroubles(Assembly& parts) {
    parts.make<SaveNotices>(parts.get<game::GameServices>());
}

} // namespace mw::app
