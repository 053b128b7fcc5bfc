#pragma once

#include "zmlibrary/core/ZMGameObject.h"
#include "zmlibrary/style/ImageStyles.h"

namespace mw::zm {
class LineMosaic;
class LineSnapScroll;
struct StyleServices;
} // namespace mw::zm

namespace mw::game {

/// A row of dots, centred on its origin, that shows which page has the focus. Touching a dot goes to its
/// page.
class PageMarker final : public Group, public zm::ZMGameObject {
public:
    struct Images {
        zm::ImageParams off;
        zm::ImageParams on;
    };

    /// One dot for each page that the model has now. The controller must outlive the marker's run.
    PageMarker(const zm::StyleServices& services, const zm::LineMosaic& model, zm::LineSnapScroll& controller,
               const Images& images);

    /// Nothing before the start.
    [[nodiscard]] std::optional<std::size_t> currentIndex() const { return currentIndex_; }

private:
    void onStart() override;
    void poll();

    const zm::StyleServices& services_;
    zm::LineSnapScroll& controller_;
    /// The lit image of each dot.
    std::vector<std::shared_ptr<Node>> lights_;
    std::optional<std::size_t> currentIndex_;
};

} // namespace mw::game
