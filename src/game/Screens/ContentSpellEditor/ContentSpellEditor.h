#pragma once

#include "game/Screens/ContentSpell/SpellRecognizer.h"
#include "game/Screens/Routes.h"
#include "zmlibrary/services/LibraryServices.h"
#include "zmlibrary/stage/Content.h"

namespace mw::game {

namespace ContentSpellStylesheet {
struct Spell;
}

/// A developer's screen for making the spells' templates. A stroke is scored against the chosen spell or,
/// once that spell's template is removed, offered as its new one; "SAVE" mails them all as the text of
/// SpellsData.json. Nothing else outlives the screen, and it has no way back.
class ContentSpellEditor final : public zm::Content {
public:
    static constexpr std::string_view kPath = paths::kSpellEditor;
    static constexpr bool kNeedsConfig = false;

    ContentSpellEditor(const zm::LibraryServices& services, zm::ZMContentStack& stack, zm::Route route);

private:
    std::shared_ptr<Node> addButton(Group& parent, const std::string& label, Vec2 position,
                                    std::function<void()> action);
    void select(const ContentSpellStylesheet::Spell& spell);
    void showRemoveButton();
    void trace(const TouchEvent& event);
    void addDot(Vec2 position);
    void judgeStroke();
    void clearStroke();
    void save();

    const zm::LibraryServices& services_;
    SpellRecognizer recognizer_;
    /// Empty until one is chosen.
    std::string currentSpell_;
    /// The spells whose template was made here; their strokes are taken in whole units, as they are exported.
    std::map<std::string, bool> hasGesture_;
    std::vector<Vec2> points_;
    bool circleVisibilityEnabled_ = true;
    bool circleColorEnabled_ = true;

    std::shared_ptr<Node> area_;
    std::shared_ptr<Group> paths_;
    std::shared_ptr<Group> drawing_;
    std::shared_ptr<Group> removeButton_;
    /// The score, or the two buttons, above the touch lock.
    std::shared_ptr<Group> verdict_;
};

} // namespace mw::game
