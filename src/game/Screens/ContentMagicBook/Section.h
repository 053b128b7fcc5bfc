#pragma once

#include "base/Signal.h"
#include "game/Screens/ContentMagicBook/BookServices.h"
#include "zmlibrary/controls/scroll/LineSnapScroll.h"
#include "zmlibrary/controls/scroll/ScrollPages.h"

namespace mw::game {

struct BookPage;

/// With each page that comes into focus.
using PageSelections = Signal<const BookPage&>;

/// The pages of all the chapters of one section, side by side for leafing through. A page exists only while
/// it is near the screen, and reads its chapter's locks each time it is built.
class Section final : public Group, public zm::ZMGameObject {
public:
    struct Config {
        std::size_t sectionIndex = 0;
        /// The page to show; the section's first if the chapter has no such page.
        std::size_t chapterIndex = 0;
        int pageIndex = 1;
        /// Of the pages' centres.
        double y = 0;
    };

    /// Announces the section's first page, whichever it shows, to `selections`, which must outlive it.
    Section(const BookServices& book, const Config& config, PageSelections& selections);

private:
    void followFocus();
    void announce(std::size_t pageBuilderIndex);

    BookServices book_;
    PageSelections& selections_;
    std::size_t sectionIndex_;
    std::shared_ptr<zm::ScrollPages<zm::LineSnapScroll>> pager_;
    std::optional<std::size_t> followed_;
};

} // namespace mw::game
