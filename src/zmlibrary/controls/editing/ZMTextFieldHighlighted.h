#pragma once

#include "zmlibrary/controls/editing/ZMTextField.h"

namespace mw::zm {

class Content;
class ZMContentStack;

/// A text field that is lifted out of its screen into a dimmed pop-up while the player types, and put back
/// afterwards. What its start callback answers is ignored.
class ZMTextFieldHighlighted final : public ZMTextField {
public:
    struct HighlightParams {
        /// Gets the pop-up, and must outlive the field.
        ZMContentStack& contentStack;
        /// By default 160 ms into the pop-up and 150 ms back.
        std::optional<Milliseconds> animationTime;
        /// By default centred, 100 units from the top of the screen.
        std::optional<double> textFieldXPosition;
        std::optional<double> textFieldYPosition;
    };

    /// Without `highlight` it is edited where it stands.
    ZMTextFieldHighlighted(const StyleServices& services, Params params,
                           std::optional<HighlightParams> highlight);

    /// Also puts the field back at once, and closes the pop-up.
    void remove() override;

private:
    /// Where the field belongs.
    struct Home {
        std::weak_ptr<Group> parent;
        Vec2 position;
    };

    bool onEditStarted() override;
    void onEditEnded() override;
    void finalize() override;

    void lift();
    void leavePopup();
    /// Without a report and without the slide back.
    void dropEdit();

    std::optional<HighlightParams> highlight_;
    /// Set from the lift until the field is back in its place.
    std::optional<Home> home_;
    /// Set while the field is in it.
    std::weak_ptr<Content> popup_;
};

} // namespace mw::zm
