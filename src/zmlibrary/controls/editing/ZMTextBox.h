#pragma once

#include "zmlibrary/controls/editing/EditableText.h"

namespace mw::zm {

/// The older editable text: word-wrapped lines without a lifecycle, which can be touched from the start.
/// Removing it ends an edit without a report.
class ZMTextBox final : public EditableText {
public:
    struct Params {
        EditableTextParams editable;
        std::function<void()> onStartEditing;
        /// Called once for each edit, however it ends.
        std::function<void(ZMTextBox&, const std::string& text)> onSubmitCallback;
    };

    ZMTextBox(const StyleServices& services, Params params);

    void addEditableTextField();
    /// Ends the edit and reports it; does nothing while no native field is open.
    void removeEditableTextField();

private:
    [[nodiscard]] std::shared_ptr<Group> drawText(const std::string& shown) const override;
    void onTouchBegan() override;
    void onInputFinished() override { removeEditableTextField(); }

    [[nodiscard]] std::vector<std::string> wrap(std::string_view paragraph) const;

    std::function<void()> onStartEditing_;
    std::function<void(ZMTextBox&, const std::string&)> onSubmit_;
};

} // namespace mw::zm
