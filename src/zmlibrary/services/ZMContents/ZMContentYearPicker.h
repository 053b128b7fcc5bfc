#pragma once

#include "zmlibrary/controls/scroll/LineMosaicSnapScroll.h"
#include "zmlibrary/controls/scroll/ScrollPages.h"
#include "zmlibrary/services/ZMContents/PagePopup.h"

namespace mw::zm {

/// The years of the last century on a wheel, the current year last, with a placeholder that is no year
/// above the year that is `targetAge` years ago. It opens on the placeholder.
class YearWheel final : public Group, public ZMGameObject {
public:
    static constexpr std::string_view kPlaceholder = "----";

    YearWheel(const StyleServices& services, const YearPickerStylesheet& stylesheet, int currentYear,
              int targetAge);

    /// That of the entry in focus; none for the placeholder.
    [[nodiscard]] std::optional<int> getYear() const;
    /// Moves the focus by this many entries, staying within the wheel.
    void step(int entries);

private:
    struct Entry : PageBuilder {
        std::optional<int> year;
    };
    using Scroller = ScrollPages<LineMosaicSnapScroll>;

    std::shared_ptr<Scroller> scroller_;
};

/// Asks for the player's year of birth, and cannot be dismissed: the back key offers to leave the app.
class ZMContentYearPicker final : public PagePopup {
public:
    static constexpr std::string_view kPath = "zmlibrary.ZMContents.ZMContentYearPicker.ZMContentYearPicker";
    static constexpr bool kNeedsConfig = true;

    struct Config {
        /// Runs while the picker is still shown; it closes afterwards.
        std::function<void(int year)> onConfirm{};
        /// How many years ago the placeholder stands above; kept within 0 to 100.
        int targetAge = 15;
        StylesheetRef<YearPickerStylesheet> stylesheet{};
    };

    ZMContentYearPicker(const LibraryServices& services, ZMContentStack& stack, Route route,
                        const YearPickerStylesheet& stylesheet);

    [[nodiscard]] const YearWheel& wheel() const { return *wheel_; }
    void finish(std::function<void()> callback = {}, bool keepSoundAlive = false) override;

private:
    void addWheel(const YearPickerStylesheet& stylesheet);
    void confirm();

    void onStart() override;
    void onStop() override;

    std::shared_ptr<YearWheel> wheel_;
    std::string buttonSound_;
    Subscription confirmExit_;
};

} // namespace mw::zm
