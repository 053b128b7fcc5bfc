#include "game/Screens/Tutorial/Tutorial.h"

#include "base/Json.h"
#include "engine/Engine.h"
#include "game/Configs/GameDB.h"
#include "game/GameServices.h"
#include "game/Screens/Common/TutorialStatus.h"
#include "game/Screens/Tutorial/TutorialFigures.h"
#include "zmlibrary/stage/ZMBackKeyListeners.h"
#include "zmlibrary/storage/documents/ZMTableToFile.h"
#include "zmlibrary/storage/sql/Databases.h"

namespace mw::game {
namespace {

constexpr std::string_view kSequenceFinished = "SequenceFinished";
const TutorialStatus::Flags kEveryLesson{std::string(tutorialFlags::CompletedCharacterTutorial),
                                         std::string(tutorialFlags::StartedGardenTutorial),
                                         std::string(tutorialFlags::CompletedGardenSeedTutorial),
                                         std::string(tutorialFlags::CompletedGardenTutorial)};

Json toJson(const TutorialStatus::Flags& flags) {
    Json object = Json::object();
    for (const std::string& flag : flags)
        object[flag] = true;
    return object;
}

bool liesStrictlyInside(Vec2 point, const Bounds& bounds) {
    return point.x > bounds.xMin && point.x < bounds.xMax && point.y > bounds.yMin && point.y < bounds.yMax;
}

} // namespace

Tutorial::Tutorial(const GameServices& game, TutorialScript script)
    : ZMGameObject(game), game_(game), script_(std::move(script)) {
    // A little larger than the screen, so that rounding leaves no gap at its edges.
    const auto [width, height] = game.screen.size();
    touchArea_ = add<Rect>(Bounds::around(game.screen.center(), {width + 4, height + 4}));
    touchArea_->setVisible(false);
    props.spotlight = gameObject_insert(add<Spotlight>(game, Size{width + 2, height + 2}));
}

void Tutorial::onStart() {
    game_.tutorial.setActive(true);
    whileAlive(game_.tutorial.onInteraction.connect([this](const Node* target) { interactedWith(target); }));
    enableGameplay = false;
    whileAlive(onTouch([this](const TouchEvent& event) { return touch(event); }));
    whileAlive(onTap([this](const TapEvent&) { return !enableGameplay; }));
    whileAlive(onWheel([this](const WheelEvent&) { return !enableGameplay; }));

    // What is not an object can't be the progress of anybody, so where nothing has been decided it counts as
    // a first run; it has been set aside, and the player told. The garden's lessons pass over what a
    // returning player has already done there.
    zm::Found found{};
    Json progress = game_.tableToFile.read({kProgressFile}, zm::Shape::Record, found);
    // A file that is there and can't be read may be fine at the next start, so it is left alone, and the
    // lessons of this run are not kept.
    if (found == zm::Found::OutOfReach) {
        unkept_ = true;
        game_.databases.note({.kind = zm::SaveTrouble::Kind::NotReading, .name = kProgressFile});
    }
    // The first start writes the file before anything can be decided, so a player who has decided something
    // has been through the lessons that lead to it, whatever has become of the file since.
    if (found != zm::Found::Document && GameDB::showsDecisions(game_)) {
        progress = {{"sequenceName", kFirstSequence},
                    {"stepName", kSequenceFinished},
                    {"tutorialFlags", toJson(kEveryLesson)}};
        keep(progress);
    }
    if (!progress.is_object())
        return beginSequence(kFirstSequence);
    for (const auto& [name, value] : member(progress, "tutorialFlags").items())
        noteFlag(name, !value.is_null() && value != false);
    const std::optional<std::string> stepName = textAt(progress, "stepName");
    if (stepName != kSequenceFinished)
        beginSequence(textAt(progress, "sequenceName").value_or(""), stepName);
}

void Tutorial::beginSequence(std::string_view sequenceName, const std::optional<std::string>& skipToStepName,
                             bool dontSave) {
    const auto found = script_.find(sequenceName);
    if (!game_.tutorial.isActive() || running_ || found == script_.end())
        return;
    sequenceName_ = sequenceName;
    setRunning(true);
    if (!skipToStepName && !dontSave)
        keep({{"sequenceName", sequenceName_}});

    std::vector<TutorialStep> steps = found->second.init;
    bool seeking = skipToStepName.has_value();
    for (const TutorialStep& step : found->second.steps) {
        if (seeking)
            seeking = step.stepName.empty() || step.stepName != skipToStepName;
        else
            steps.push_back(step);
    }
    runActions(*this, joined(steps).actions, [this] { setRunning(false); });
}

void Tutorial::setRunning(bool running) {
    running_ = running;
    touchArea_->setHitTestable(running);
}

void Tutorial::noteFlag(std::string_view name, bool value) {
    if (value)
        game_.tutorial.flags().emplace(name);
    else
        game_.tutorial.flags().erase(std::string(name));
}

void Tutorial::setTutorialFlag(std::string_view name, bool value) {
    noteFlag(name, value);
    if (unkept_)
        return;
    Json progress = game_.tableToFile.readRecord(kProgressFile);
    progress["tutorialFlags"] = toJson(game_.tutorial.flags());
    keep(progress);
}

void Tutorial::saveProgress(std::string_view stepName) {
    keep({{"sequenceName", sequenceName_},
          {"stepName", stepName},
          {"tutorialFlags", toJson(game_.tutorial.flags())}});
}

void Tutorial::keep(const Json& progress) {
    if (!unkept_)
        game_.tableToFile.write(progress, kProgressFile);
}

void Tutorial::focusOn(Node& target, Resume onInteraction) {
    focusedTarget_ = weakNode(target);
    onInteraction_ = std::move(onInteraction);
}

void Tutorial::interactedWith(const Node* target) {
    backKey_.reset();
    if (!target || target != focusedTarget_.lock().get())
        return;
    focusedTarget_.reset();
    if (const Resume resume = std::exchange(onInteraction_, {}))
        resume();
}

void Tutorial::insertDefaultBackKeyListener() {
    backKey_ = game_.backKey.insertBackKeyListener([this] {
        if (const auto target = focusedTarget_.lock())
            tapFocusedTarget({.position = target->localToContent(), .start = target->localToContent()});
    });
}

bool Tutorial::touch(const TouchEvent& event) {
    const auto target = focusedTarget_.lock();
    if (target && event.phase == TouchEvent::Phase::Began &&
        liesStrictlyInside(event.position, target->contentBounds()))
        tapFocusedTarget(event);
    return !enableGameplay;
}

void Tutorial::tapFocusedTarget(TouchEvent event) {
    const std::shared_ptr<Node> target = focusedTarget_.lock()->shared_from_this();
    target->dispatch(event.withPhase(TouchEvent::Phase::Began));
    target->dispatch(event.withPhase(TouchEvent::Phase::Ended));
}

} // namespace mw::game
