/*
 * Builds the engine's own modal windows: a veil that darkens the screen and keeps touches and keys
 * from what lies beneath, and a panel that stacks rows on a card in its middle. Each added row is
 * placed below the earlier ones, after which the paper grows and the card shrinks if the screen is
 * too low. Buttons form one such row and report their index when released. Rows are measured only
 * as they are added, so a row must have its final size by then.
 */
#include "engine/native/Panel.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/SystemText.h"

namespace mw {
namespace {

constexpr Color kVeilColor = Color::hex(0x0b0618, 0.62);
constexpr Color kPaperColor = Color::hex(0x2a2140);
constexpr Color kEdgeColor = Color::hex(0x5d4f85);
constexpr Color kMessageColor = Color::hex(0xe6e0f2);
constexpr Color kButtonColor = Color::hex(0x54418c);
constexpr Color kPressedColor = Color::hex(0x7a63c0);

constexpr double kPadding = 16;
constexpr double kRowGap = 12;
constexpr double kButtonGap = 8;
constexpr double kButtonHeight = 36;
constexpr double kLabelMargin = 8;

class Button : public Group {
public:
    Button(Input& input, const std::shared_ptr<SystemText>& label, double width,
           std::function<void()> onPress)
        : input_(input), face_(add<Rect>(Size{width, kButtonHeight}, 8)), onPress_(std::move(onPress)) {
        face_->setFillColor(kButtonColor);
        // Shrinks a long label but never enlarges a short one. On a button 100 wide there is room
        // for 84, so a label of 120 is scaled to 0.7.
        insert(label)->setScale(std::min(1.0, (width - 2 * kLabelMargin) / label->width()));
        onTouch([this](const TouchEvent& event) { return handle(event); }).detach();
    }

private:
    bool handle(const TouchEvent& event) {
        // Focus ties the finger to this button, so sliding away and lifting elsewhere is still
        // heard here and can restore the colour.
        if (event.phase == TouchEvent::Phase::Began)
            input_.setFocus(*this, event.id);
        // A finger that slid off may slide back and press after all, while one that began
        // elsewhere never holds the button.
        const bool held = input_.focus(event.id) == this && contentBounds().contains(event.position);
        face_->setFillColor(held && !event.isOver() ? kPressedColor : kButtonColor);
        // A cancelled touch ends without a press. The call comes last because it may close the
        // panel that contains this button, so no member is used after it.
        if (held && event.phase == TouchEvent::Phase::Ended)
            onPress_();
        return true;
    }

    Input& input_;
    std::shared_ptr<Rect> face_;
    std::function<void()> onPress_;
};

} // namespace

Veil::Veil(Engine& engine) {
    add<Rect>(engine.viewport().screen())->setFillColor(kVeilColor);
    swallowInput();
    // The listener runs long after construction, so `onBack` and `takesBackKey` reach the
    // overrides of derived classes.
    keys_ = engine.input().grabKeys([this](const KeyEvent& event) {
        // Of several veils under one parent only the last, topmost one answers. A veil already
        // removed lets keys pass.
        if (!parent() || parent()->children().back().get() != this)
            return false;
        if (event.keyName == "back" && !takesBackKey())
            return false;
        // Acts on the release, having swallowed the press. Closing on the press would let the
        // release through to whatever lies beneath.
        if (event.keyName == "back" && event.phase == KeyEvent::Phase::Up)
            onBack();
        return true;
    });
}

void Veil::finalize() {
    // The listener holds a bare pointer to this veil, so it has to be let go when the node is
    // finalized.
    keys_.reset();
    Group::finalize();
}

Panel::Panel(Engine& engine)
    : Veil(engine), engine_(engine), card_(add<Group>()),
      paper_(card_->add<Rect>(Size{kInnerWidth + 2 * kPadding, 0}, 14)), rows_(card_->add<Group>()) {
    card_->setPosition(engine.viewport().contentCenter());
    rows_->setAnchorChildren(true);
    paper_->setFillColor(kPaperColor);
    paper_->setStrokeColor(kEdgeColor);
    paper_->setStrokeWidth(1);
}

void Panel::addTitle(const std::string& title) {
    if (!title.empty())
        addRow(std::make_shared<SystemText>(engine_.fonts(), title,
                                            SystemTextStyle{.font = std::string(kSystemFontBold),
                                                            .fontSize = 17,
                                                            .width = kInnerWidth,
                                                            .align = Align::Center}));
}

void Panel::addMessage(const std::string& message) {
    if (message.empty())
        return;
    const auto text = std::make_shared<SystemText>(
        engine_.fonts(), message,
        SystemTextStyle{.fontSize = 14, .width = kInnerWidth, .align = Align::Center});
    text->setFillColor(kMessageColor);
    addRow(text);
}

void Panel::addRow(const std::shared_ptr<Node>& row) {
    // No gap precedes the first row. After a row of 40 the next starts at 52, and if it is 30 high
    // the rows take up 82 and the paper 114.
    const double top = rows_->numChildren() == 0 ? 0 : rows_->height() + kRowGap;
    const Bounds bounds = row->boundsInParent();
    // Measured from its bounds, so a row is centred and starts at `top` wherever its own origin
    // lies.
    rows_->insert(row)->translate(-bounds.center().x, top - bounds.yMin);

    paper_->setHeight(rows_->height() + 2 * kPadding);
    // Needs the paper's new height. On a screen 320 high, paper of 400 gives (320 - 16) / 400 =
    // 0.76; a card that fits stays at full size.
    card_->setScale(std::min(1.0, (engine_.viewport().screen().height() - kPadding) / paper_->height()));
}

void Panel::addButtons(const std::vector<std::string>& labels,
                       const std::function<void(std::size_t)>& onPress) {
    // The buttons and the gaps between them fill the inner width exactly: for a width of 272, two
    // buttons get 280 / 2 - 8 = 132 each, and 132 + 8 + 132 = 272. At least one label is expected,
    // as their number is the divisor.
    const double sharedWidth = (kInnerWidth + kButtonGap) / static_cast<double>(labels.size()) - kButtonGap;
    std::vector<std::shared_ptr<SystemText>> texts;
    bool sideBySide = true;
    for (const std::string& label : labels) {
        texts.push_back(std::make_shared<SystemText>(
            engine_.fonts(), label, SystemTextStyle{.font = std::string(kSystemFontBold), .fontSize = 14}));
        // A single label too wide for its share stacks all the buttons at full width, so every
        // label is measured before any button is placed.
        sideBySide = sideBySide && texts.back()->width() + 2 * kLabelMargin <= sharedWidth;
    }

    const auto row = std::make_shared<Group>();
    const Vec2 step = sideBySide ? Vec2{sharedWidth + kButtonGap, 0} : Vec2{0, kButtonHeight + kButtonGap};
    // Each button keeps its own copy of the callback and its index, because the parameter and the
    // loop variable are gone when it is pressed.
    for (std::size_t index = 0; index < texts.size(); ++index)
        row->add<Button>(engine_.input(), texts[index], sideBySide ? sharedWidth : kInnerWidth,
                         [onPress, index] { onPress(index); })
            ->setPosition(step * static_cast<double>(index));
    addRow(row);
}

} // namespace mw
