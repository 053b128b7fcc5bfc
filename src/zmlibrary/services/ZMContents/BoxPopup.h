#pragma once

#include "zmlibrary/core/ZMRequire.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/services/ZMContents/StylesheetRef.h"
#include "zmlibrary/services/ZMContents/Stylesheets.h"
#include "zmlibrary/stage/Content.h"
#include "zmlibrary/storage/ZMI18n.h"

namespace mw::zm {

/// The stylesheet that a reference stands for; of a path, the one that is most specific to the locale.
template <class Stylesheet>
[[nodiscard]] Stylesheet resolve(const StorageServices& services, const StylesheetRef<Stylesheet>& ref) {
    if (const auto* const given = std::get_if<std::shared_ptr<const Stylesheet>>(&ref); given && *given)
        return **given;
    if (const auto* const path = std::get_if<std::string>(&ref))
        for (const std::string& localised : services.i18n.stylesheetPaths(*path))
            if (services.modules.isProvided(localised))
                if (const auto found = services.modules.require<Stylesheet>(localised))
                    return *found;
    return {};
}

/// The base of the library's modal boxes. It dims the screen and keeps every touch from what lies beneath;
/// its box grows from the middle when it starts and shrinks when it finishes, and meanwhile the whole stack
/// is locked. An override of `onStart` or `onStop` must call this class's.
class BoxPopup : public Content {
public:
    /// A second call does nothing.
    void finish(std::function<void()> callback = {}, bool keepSoundAlive = false) override;

protected:
    BoxPopup(const LibraryServices& services, ZMContentStack& stack, Route route,
             const BoxStylesheet& stylesheet);

    [[nodiscard]] const LibraryServices& services() const { return services_; }
    /// Its origin is the centre of the screen.
    [[nodiscard]] Group& boxGroup() const { return *box_; }

    std::shared_ptr<Text> addText(const TextStyle& style, std::string label, Vec2 position, double width = 0);
    /// The button has no parent yet. Its action follows the button sound.
    [[nodiscard]] std::shared_ptr<ButtonOld> newButton(const BoxButton& button, std::string label,
                                                       std::function<void()> action);
    /// The action with the button sound before it.
    [[nodiscard]] std::function<void()> withSound(std::function<void()> action) const;
    /// From the start until the box begins to close.
    void setBackKeyAction(std::function<void()> action) { backKeyAction_ = std::move(action); }

    void onStart() override;
    void onStop() override;
    /// The box begins to grow.
    virtual void onAppearing() {}
    /// It has its full size, or will never reach it.
    virtual void onOpened() {}

private:
    const LibraryServices& services_;
    std::shared_ptr<Group> box_;
    std::string buttonSound_;
    std::function<void()> backKeyAction_;
    Subscription backKey_;
    bool closing_ = false;
};

} // namespace mw::zm
