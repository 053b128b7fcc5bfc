/*
 * Declares the modal for the how-to-play slides, which builds its parts once in the constructor
 * and keeps pointers to them so that the two animations can move them.
 */
#pragma once

#include "game/Screens/Common/Modal.h"
#include "zmlibrary/analytics/AnalyticsServices.h"

namespace mw::game {

class PageMarker;
struct TutorialSlide;

/// The how-to-play slides, pushed on the main stack over the screen that shows them.
class ContentTutorial final : public Modal {
public:
    static constexpr std::string_view kPath = paths::kHowToPlay;
    static constexpr bool kNeedsConfig = false;
    using Config = HowToPlayConfig;

    ContentTutorial(const zm::AnalyticsServices& services, zm::ZMContentStack& stack, zm::Route route);

    void closeButtonEvent() override;

    // Can be dereferenced as soon as the object exists, because addPages sets the pointer during
    // construction.
    [[nodiscard]] const PageMarker& pageMarker() const { return *pageMarker_; }

private:
    void animateIn(std::function<void()> done) override;
    void animateOut(std::function<void()> done) override;
    void onBackgroundTouched() override { closeButtonEvent(); }

    void addPages();
    [[nodiscard]] std::shared_ptr<Node> newPage(const TutorialSlide& slide);
    [[nodiscard]] std::shared_ptr<Node> newYesButton();

    // Held by reference and used by the page builders and buttons too, so the services must
    // outlive this modal.
    const zm::AnalyticsServices& services_;
    std::shared_ptr<Node> banner_;
    std::shared_ptr<Node> scrollPages_;
    /// The dots, on their tab.
    std::shared_ptr<Group> markerRow_;
    std::shared_ptr<PageMarker> pageMarker_;
};

} // namespace mw::game
