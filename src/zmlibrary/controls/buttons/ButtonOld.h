#pragma once

#include "base/Color.h"
#include "engine/render/Fonts.h"
#include "zmlibrary/controls/buttons/Button.h"
#include "zmlibrary/controls/buttons/DefaultAndOver.h"

namespace mw::zm {

class ButtonLabel;

/// An image and a label, with a second image and label in their place while it is pressed.
class ButtonBaseOld : public ButtonBase {
public:
    struct Style {
        /// Frames of the sheet, or image files where there is none.
        std::string defaultImage;
        std::string overImage;
        std::string imageSheet;
        std::string sheetInfo;
        /// Of image files.
        std::optional<Size> size;

        std::string font{kSystemFont};
        double fontSize = 12;
        /// With a colour for the pressed look, that look has a label of its own.
        DefaultAndOver<Color> labelColor{kBlack};
        double labelWidth = 0;
        Align labelAlign = Align::Left;
        Vec2 labelOffset;
        std::optional<double> pressedLabelXOffset;
        std::optional<double> pressedLabelYOffset;
    };

    struct Config {
        Style style;
        std::string label;
        /// Of the touch area; that of the pressed look when absent.
        std::optional<Size> size;
        ButtonActions action;
        DefaultAndOver<ExtraContent> extraContent;
        /// In place of swapping the two looks.
        std::function<void(ButtonBaseOld&)> pressEffect;
        std::function<void(ButtonBaseOld&)> releaseEffect;
    };

    ButtonBaseOld(const SkeletonServices& services, Config config);

    void setLabel(const std::string& text);
    [[nodiscard]] Group& releasedLook() const { return *releasedLook_; }
    [[nodiscard]] Group& pressedLook() const { return *pressedLook_; }

    void pressed() override { pressEffect_ ? pressEffect_(*this) : showLook(true); }
    void released() override { releaseEffect_ ? releaseEffect_(*this) : showLook(false); }

private:
    void addLabels(const StyleServices& services, const Style& style, const std::string& text);
    void showLook(bool isPressed);

    std::shared_ptr<Group> releasedLook_ = add<Group>();
    std::shared_ptr<Group> pressedLook_ = add<Group>();
    /// Shown with both looks.
    std::shared_ptr<Group> overlay_ = add<Group>();
    std::vector<std::shared_ptr<ButtonLabel>> labels_;
    std::function<void(ButtonBaseOld&)> pressEffect_;
    std::function<void(ButtonBaseOld&)> releaseEffect_;
};

class ButtonOld : public ButtonOf<ButtonBaseOld> {
public:
    using ButtonOf::ButtonOf;
};

} // namespace mw::zm
