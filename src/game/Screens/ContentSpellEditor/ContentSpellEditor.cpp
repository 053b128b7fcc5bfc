/*
 * Lets a developer pick a spell, trace it on a square in the middle of the screen, and have the
 * stroke scored or kept as that spell's template. Touches reach trace, which gathers points_ until
 * the release and then calls judgeStroke; there, a template held by recognizer_ leads to a score,
 * and its absence to Retry and Confirm. Both ways end in clearStroke, which must empty points_ and
 * lift the touch lock before another stroke can begin. save writes the recognizer's templates out
 * as JSON.
 */
#include "game/Screens/ContentSpellEditor/ContentSpellEditor.h"

#include "base/Json.h"
#include "engine/input/Input.h"
#include "engine/native/Popups.h"
#include "game/Screens/Common/Buttons.h"
#include "game/Screens/ContentSpell/ContentSpell.h"
#include "game/Screens/ContentSpell/ContentSpellStylesheet.h"
#include "game/Util.h"
#include "zmlibrary/core/ZMBuildSettingsInfo.h"
#include "zmlibrary/style/ZMStyle.h"

namespace mw::game {
namespace {

namespace spells = ContentSpellStylesheet;

constexpr const char* kFont = "HelveticaNeue-Light";
constexpr Size kButtonSize{50, 20};
constexpr Size kAreaSize{300, 300};
/// From the top or the bottom of the screen.
constexpr double kRowInset = 50;
constexpr double kScoreInset = 20;
constexpr Vec2 kToUpperRow{0, -30};
constexpr Vec2 kToAnswer{100, 0};
constexpr Milliseconds kScoreTime = 1000ms;

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

// Three sine waves a third of a turn apart, each between 1 and 255, so that a channel stays within
// a byte. Dot 0 gives about (128, 238, 18), and the colours come round again after some 42 dots,
// which is 2π / 0.15.
Color rainbow(std::size_t dotCount) {
    const auto channel = [dotCount](double shift) {
        return std::sin(0.15 * static_cast<double>(dotCount) + toRadians(shift)) * 127 + 128;
    };
    return Color::bytes(channel(0), channel(120), channel(240));
}

} // namespace

ContentSpellEditor::ContentSpellEditor(const zm::LibraryServices& services, zm::ZMContentStack& stack,
                                       zm::Route route)
    : Content(stack, std::move(route)), services_(services),
      recognizer_(shippedSpellRecognizer(services.engine.files())) {
    const std::vector<double> widths(std::size(spells::kSpells), kButtonSize.width);
    std::vector<Vec2> places;
    for (const double x : zm::distributedCenters(widths, {.segmentSize = services.screen.screenWidth})) {
        // The size of places is the index of the spell being placed, so it must be read before the
        // push_back below.
        const spells::Spell& spell = spells::kSpells[places.size()];
        places.push_back({services.screen.centerX + x, services.screen.screenTop + kRowInset});
        addButton(*this, std::string(spell.name), places.back(), [this, &spell] { select(spell); });
    }
    // The upper row borrows the columns of the first, second and last spell, 30 higher, so the
    // table needs at least two spells, and three to keep Color and SAVE apart.
    addButton(*this, "Visible", places[0] + kToUpperRow,
              [this] { circleVisibilityEnabled_ = !circleVisibilityEnabled_; });
    addButton(*this, "Color", places[1] + kToUpperRow,
              [this] { circleColorEnabled_ = !circleColorEnabled_; });
    addButton(*this, "SAVE", places.back() + kToUpperRow, [this] { save(); });

    area_ = add<Rect>(Bounds::around(services.screen.center(), kAreaSize));
    area_->setAlpha(0.05);
    area_->onTouch([this](const TouchEvent& event) { return trace(event), true; }).detach();
    paths_ = add<Group>();
    drawing_ = add<Group>();
    removeButton_ = add<Group>();
    verdict_ = add<Group>();
    // Both groups have their origin at the middle of the area, so stroke points are measured from
    // there: inside the 300 by 300 square they run from -150 to 150.
    paths_->setPosition(services.screen.center());
    drawing_->setPosition(services.screen.center());
}

std::shared_ptr<Node> ContentSpellEditor::addButton(Group& parent, const std::string& label, Vec2 position,
                                                    std::function<void()> action) {
    const auto face = [this, label] {
        auto group = std::make_shared<Group>();
        group->add<Rect>(kButtonSize)->setAlpha(0.4);
        Util::shrinkToWidth(*group->insert(services_.style.newText({zm::TextStyle{kFont, 12}, label})),
                            kButtonSize.width);
        return group;
    };
    auto button =
        gameObject_insert(parent.insert(newButton(services_, face, std::move(action), kButtonSize)));
    button->setPosition(position);
    return button;
}

void ContentSpellEditor::select(const spells::Spell& spell) {
    currentSpell_ = spell.name;
    paths_->removeAll();
    paths_->insert(services_.style.newImage(spell.blur()))->setFillColor(ContentSpellStylesheet::kBlurTint);
    paths_->insert(services_.style.newImage(spell.path()));
    showRemoveButton();
}

// Clears the group first, so that a repeated call replaces the button, and a spell without a
// template is left with none.
void ContentSpellEditor::showRemoveButton() {
    removeButton_->removeAll();
    if (!recognizer_.getGesture(currentSpell_))
        return;
    addButton(*removeButton_, "Remove", {services_.screen.centerX, services_.screen.screenBottom - kRowInset},
              [this] {
                  recognizer_.removeGesture(currentSpell_);
                  hasGesture_[currentSpell_] = false;
                  showRemoveButton();
              });
}

void ContentSpellEditor::trace(const TouchEvent& event) {
    if (currentSpell_.empty())
        return;
    if (!event.isOver()) {
        services_.engine.input().setFocus(*area_, event.id);
        addDot(drawing_->contentToLocal(event.position));
    } else if (!points_.empty()) {
        judgeStroke();
    }
}

void ContentSpellEditor::addDot(Vec2 position) {
    const auto dot = drawing_->add<Circle>(2);
    dot->setPosition(position);
    dot->setFillColor(circleColorEnabled_ ? rainbow(points_.size()) : kWhite);
    dot->setAlpha(circleVisibilityEnabled_ ? 1 : 0.1);
    // The dot stays where it was drawn and just the stored point is rounded: (12.4, -7.6) is kept
    // as (12, -8). A spell not yet in the map gets an entry of false here, and its points stay
    // exact.
    points_.push_back(hasGesture_[currentSpell_] ? rounded(position) : position);
}

void ContentSpellEditor::judgeStroke() {
    services_.touchLocker.lockGlobalTouch(*this);
    // Raised after the lock is set, so that Retry and Confirm lie above it and can be pressed.
    verdict_->toFront();

    const zm::ZMScreenDimensions& screen = services_.screen;
    if (recognizer_.getGesture(currentSpell_)) {
        const std::optional<double> score = recognizer_.match(points_, currentSpell_);
        verdict_->insert(
            services_.style.newText({zm::TextStyle{kFont, 20}, score ? text::fromNumber(*score) : "X",
                                     screen.centerX, screen.screenBottom - kScoreInset}));
        startTimer(kScoreTime, [this] { clearStroke(); });
        return;
    }
    const Vec2 row{screen.centerX, screen.screenBottom - kRowInset};
    addButton(*verdict_, "Retry", row - kToAnswer, [this] { clearStroke(); });
    addButton(*verdict_, "Confirm", row + kToAnswer, [this] {
        // Must come before clearStroke, which empties points_. A stroke without a shape is
        // refused: the flag is then false, no Remove button appears, and the next stroke is
        // offered again.
        hasGesture_[currentSpell_] = recognizer_.addGesture(currentSpell_, points_);
        clearStroke();
        showRemoveButton();
    });
}

void ContentSpellEditor::clearStroke() {
    zm::ZMTouchLocker::unlockTouch(*this);
    verdict_->removeAll();
    drawing_->removeAll();
    points_.clear();
}

void ContentSpellEditor::save() {
    Json templates = Json::object();
    for (auto& [name, points] : recognizer_.getGestures()) {
        for (Vec2& point : points) {
            // Rounds the recognizer's own points, not copies, so later scores are measured against
            // what was exported.
            point = rounded(point);
            templates[name].push_back({{"x", static_cast<int>(point.x)}, {"y", static_cast<int>(point.y)}});
        }
    }
    const MailOptions mail{.to = {services_.build.supplied("links/spellTemplatesMail")},
                           .subject = "Moonwarden Gestures",
                           .body = toJsonText(templates)};
    // Without a composer the whole JSON goes to the console, from where the templates can still be
    // taken.
    if (!services_.popups.composeMail(mail))
        services_.engine.console().print("WARNING : ContentSpellEditor : no mail composer opened for " +
                                         mail.body);
}

} // namespace mw::game
