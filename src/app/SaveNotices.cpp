#include "app/SaveNotices.h"

#include "app/Assembly.h"
#include "engine/native/Dialogs.h"
#include "game/GameServices.h"
#include "zmlibrary/storage/ZMI18n.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::app {
namespace {

class SaveNotices {
public:
    explicit SaveNotices(const zm::StorageServices& services)
        : services_(services), listening_(services.databases.onTrouble.connect(
                                   [this](const zm::SaveTrouble& trouble) { tell(trouble); })) {
        for (const zm::SaveTrouble& trouble : services.databases.troubles())
            tell(trouble);
    }

private:
    void tell(const zm::SaveTrouble& trouble) {
        if (!told_.insert(trouble.kind).second)
            return;
        const std::string key =
            trouble.kind == zm::SaveTrouble::Kind::SetAside ? "SaveSetAside" : "SaveNotSaving";
        // The file's name is for the console, where setting it aside was reported.
        services_.engine.dialogs().showAlert(
            {.title = services_.i18n.t(key + "Title"), .message = services_.i18n.t(key + "Message")});
    }

    const zm::StorageServices& services_;
    std::set<zm::SaveTrouble::Kind> told_;
    Subscription listening_;
};

} // namespace

void showSaveTroubles(Assembly& parts) {
    parts.make<SaveNotices>(parts.get<game::GameServices>());
}

} // namespace mw::app
