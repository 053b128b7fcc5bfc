#pragma once

#include "engine/scene/Group.h"
#include "game/Models/MagicBook/ContentMagicBookData.h"
#include "game/Screens/ContentMagicBook/BookServices.h"
#include "zmlibrary/core/ZMGameObject.h"

namespace mw::game {

class Seal;

/// A page of a chapter that the story has opened, centred on its origin. Until the chapter's riddle is
/// solved, the first page lies under the riddle and the others under a notice.
class Page final : public Group, public zm::ZMGameObject {
public:
    /// Pages count from 1.
    Page(const BookServices& book, const ChapterConfig& chapter, int pageIndex);

private:
    void onStart() override;
    void addOverlay(const ChapterConfig& chapter, int pageIndex, int riddleId);
    void removeOverlay();

    BookServices book_;
    std::string chapterKey_;
    std::shared_ptr<Node> layout_;
    std::shared_ptr<Seal> overlay_;
};

} // namespace mw::game
