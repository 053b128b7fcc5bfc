#include "game/Configs/GameDB.h"

#include "engine/system/EventBus.h"
#include "game/Models/Story/Branching.h"
#include "zmlibrary/storage/StorageServices.h"
#include "zmlibrary/storage/ZMSettingsFile.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::game {
namespace {

constexpr int kFirstId = 1;
/// The setting that counts the player's decisions.
constexpr std::string_view kDecisionCount = "DecisionCount";

/// A row that a transaction can't do without. When it is missing the transaction fails, and refuses whatever
/// is then done with the blank that stands in.
template <class Row>
Row required(std::optional<Row> row, zm::Transaction& transaction) {
    if (!row)
        transaction.require(Failure{fmt::format("GameDB: a row of '{}' is missing", Row::kTable)});
    return std::move(row).value_or(Row{});
}

/// What a payment notes of the decision that it pays for. Before the decision its option has no row in the
/// saved entry, since the block is open, so that row shows whether the decision was kept.
zm::PaymentNote paymentNote(const GameDB::Choice& choice) {
    return {{"savedEntryId", choice.savedEntryId}, {"optionId", choice.optionId}};
}

/// What a payment notes of the season whose end it pays the gift of. The next season, open or locked, shows
/// whether that end was kept.
zm::PaymentNote paymentNote(int savedSeasonId) {
    return {{"savedSeasonId", savedSeasonId}};
}

/// The gift of a season that has just opened, so that nobody is shut out of it: 1 for a player who would
/// have no energy left.
int seasonGift(int energyLeft) {
    return energyLeft == 0 ? 1 : 0;
}

zm::Database& openSave(zm::Databases& databases) {
    return databases.openSave<SavedGame, CurrentSavedGame, SavedSeason, SavedEntry, SavedOption, SavedFlag>(
        GameDB::kSaveFile);
}

} // namespace

bool GameDB::holdsProgress(zm::Databases& databases, const Files& files) {
    if (!files.exists(kSaveFile, Directory::Documents))
        return false;
    bool holds = false;
    std::ignore = openSave(databases).query(
        {"select exists (select 1 from savedoption) or (select count(*) from savedentry) > 1"},
        [&holds](const zm::Database::Record& row) {
            holds = row.values[0].as<int>().value_or(0) != 0;
            return Status();
        });
    return holds;
}

bool GameDB::showsDecisions(const zm::StorageServices& services) {
    return services.settings.read<int>(kDecisionCount).value_or(0) > 0 ||
           holdsProgress(services.databases, services.engine.files());
}

GameDB::GameDB(zm::Databases& databases, EventBus& events, Mode mode)
    : databases_(databases), story_(databases.openShipped(kStoryFile)),
      // A failure reaches the diagnostics through the database; an entry that the rollback took away has no
      // mark to keep.
      waiting_(
          [this](const WaitingChange::Mark& mark) { std::ignore = setSeen(mark.savedEntryId, mark.seen); }) {
    // Failures here reach the diagnostics through the database, and are tried again: a query reopens the
    // story, and the next start seeds the save.
    connectionEvents_ = events.listen<DBConnection>([&story = story_](const DBConnection& event) {
        if (event.type == DBConnection::Type::Close)
            story.closeConnection();
        else
            std::ignore = story.establishConnection();
    });
    if (mode == Mode::WithSave) {
        save_ = &openSave(databases);
        std::ignore = seed();
    }
}

zm::Database& GameDB::save() const {
    if (!save_)
        throw Error("ERROR : GameDB : this build has no save database");
    return *save_;
}

Status GameDB::seed() {
    zm::Transaction transaction(save());
    if (!saved<SavedGame>().find(kFirstId))
        saved<SavedGame>().create({.id = kFirstId}, transaction);
    if (!saved<CurrentSavedGame>().find(kFirstId))
        saved<CurrentSavedGame>().create({.id = kFirstId, .savedGameId = kFirstId}, transaction);

    if (!getSavedSeason(kFirstId)) {
        const int gameId = required(saved<CurrentSavedGame>().find(kFirstId), transaction).savedGameId;
        for (const Season& season : zm::Table<Season>(story_).all())
            saved<SavedSeason>().create(
                {.locked = season.id != kFirstId, .seasonId = season.id, .savedGameId = gameId}, transaction);
    }
    if (!getSavedEntry(kFirstId)) {
        const int savedSeasonId = required(getSavedSeason(kFirstId), transaction).id;
        saved<SavedEntry>().create({.entryId = kFirstId, .savedSeasonId = savedSeasonId}, transaction);
    }
    return transaction.commit();
}

std::vector<SavedSeason> GameDB::getSavedSeasons() const {
    const auto current = saved<CurrentSavedGame>().find(kFirstId);
    return current ? saved<SavedSeason>().findBy(&SavedSeason::savedGameId, current->savedGameId)
                   : std::vector<SavedSeason>();
}

std::optional<SavedSeason> GameDB::getSavedSeason(int id) const {
    return saved<SavedSeason>().find(id);
}

bool GameDB::getSeasonComplete(int savedSeasonId) const {
    const auto season = getSavedSeason(savedSeasonId);
    return season && season->complete;
}

std::vector<SavedEntry> GameDB::getSavedEntries(int savedSeasonId) const {
    return saved<SavedEntry>().findBy(&SavedEntry::savedSeasonId, savedSeasonId);
}

std::vector<int> GameDB::getSavedEntryIds(int savedSeasonId) const {
    std::vector<int> ids;
    // A failure reaches the diagnostics through the database.
    std::ignore =
        save().query({"select id from savedentry where savedseason_id = ? order by id", {savedSeasonId}},
                     [&ids](const zm::Database::Record& row) {
                         ids.push_back(row.values[0].as<int>().value_or(0));
                         return Status();
                     });
    return ids;
}

std::optional<SavedEntry> GameDB::getSavedEntry(int id) const {
    return saved<SavedEntry>().find(id);
}

std::optional<SavedEntry> GameDB::getLastSavedEntry() const {
    return saved<SavedEntry>().last();
}

std::optional<SavedOption> GameDB::getSavedOptionByOption(int optionId, int savedEntryId) const {
    return saved<SavedOption>().first({"option_id = ? and savedentry_id = ?", {optionId, savedEntryId}});
}

std::optional<SavedFlag> GameDB::getSavedFlagByFlag(int flagId) const {
    return saved<SavedFlag>().findFirstBy(&SavedFlag::flagId, flagId);
}

std::optional<FlagState> GameDB::flagState(int flagId) const {
    const auto flag = getFlagById(flagId);
    if (!flag)
        return std::nullopt;
    return FlagState{flag->incrementable, getSavedFlagByFlag(flagId).value_or(SavedFlag{}).value};
}

FlagLookup GameDB::flags() const {
    return [this](int flagId) { return flagState(flagId); };
}

std::vector<Option> GameDB::getOptions(Block block) const {
    const std::vector<Option> candidates =
        block.kind == Block::Kind::Option
            ? options_.findBy(&Option::optionId, block.id)
            : options_.where({"entry_id = ? or entrygroup = (select entrygroup from entry where id = ?)",
                              {block.id, block.id}});
    return branching::offeredOptions(candidates, flags());
}

bool GameDB::ownsOptions(int entryId) const {
    return options_.findFirstBy(&Option::entryId, entryId).has_value();
}

std::optional<int> GameDB::savedOrder(int savedEntryId, Block block) const {
    if (block.kind == Block::Kind::Entry)
        return getSavedEntry(savedEntryId).value_or(SavedEntry{}).optionOrder;
    return getSavedOptionByOption(block.id, savedEntryId).value_or(SavedOption{}).optionOrder;
}

std::vector<GameDB::Step> GameDB::getSavedPath(int savedEntryId) const {
    const auto savedEntry = getSavedEntry(savedEntryId);
    if (!savedEntry)
        return {};

    std::vector<Step> path;
    for (Block block{Block::Kind::Entry, savedEntry->entryId};;) {
        Step& step = path.emplace_back(Step{.block = block, .options = getOptions(block)});
        const std::optional<int> order = savedOrder(savedEntryId, block);
        const auto chosen =
            std::ranges::find_if(step.options, [&](const Option& option) { return option.order == order; });
        if (chosen == step.options.end())
            return path;
        step.chosen = *chosen;
        block = chosen->block();
    }
}

Status GameDB::setSeen(int savedEntryId, bool seen) {
    auto entry = getSavedEntry(savedEntryId);
    if (!entry)
        return Failure{fmt::format("GameDB: there is no saved entry {}", savedEntryId)};
    if (entry->seen == seen)
        return {};
    entry->seen = seen;
    if (waiting_.isWaiting())
        waiting_.note({.savedEntryId = savedEntryId, .seen = seen});
    return saved<SavedEntry>().save(*entry);
}

Result<GameDB::Sequel> GameDB::decide(const Choice& choice, EnergyPurse& energy) {
    const std::vector<Step> path = getSavedPath(choice.savedEntryId);
    const Step open = path.empty() ? Step{} : path.back();
    const auto option = std::ranges::find(open.options, choice.optionId, &Option::id);
    if (option == open.options.end())
        return Failure{fmt::format("GameDB: option {} is not on offer", choice.optionId)};

    return keepOrPlayInMemory([&] { return keep(choice, *option, open.block, energy); });
}

Result<GameDB::Sequel> GameDB::keepOrPlayInMemory(const std::function<Keeping()>& keepStep) {
    using enum Keeping::Outcome;
    Keeping kept = keepStep();
    // A change of destiny that waits goes with the decision: were it kept alone, the disk would hold the day
    // undecided, without the choice made before or the one taken in its place.
    const std::vector<Change> undone = kept.outcome == Kept ? std::vector<Change>() : undoChanges();
    if (kept.outcome == NeedsMemory) {
        // The energy can't be kept, and so neither can what it pays for or goes with.
        databases_.playInMemory(kSaveFile);
        for (const Change& change : undone) {
            unwrite(change, waiting_.join(save()));
            waiting_.add(change);
        }
        kept = keepStep();
        if (kept.outcome != Kept)
            undoChanges();
    }
    if (kept.outcome == NeedsMemory)
        return Failure{"GameDB: the step can't be played in memory"};
    return std::move(kept.sequel);
}

GameDB::Keeping GameDB::keep(const Choice& choice, const Option& option, Block open, EnergyPurse& energy) {
    using enum Keeping::Outcome;
    // A change that waits is kept in one commit with the decision taken in its place.
    std::optional<zm::Transaction> own;
    const bool withChange = waiting_.isWaiting();
    zm::Transaction& transaction = withChange ? waiting_.join(save()) : own.emplace(save());
    saveOption(choice.savedEntryId, option, transaction);
    setOptionOrder(choice.savedEntryId, open, option.order, transaction);

    Sequel sequel = Sequel::SubOptions;
    if (getOptions(option.block()).empty())
        sequel = option.nextEntrygroup ? Sequel::NextEntry : Sequel::SeasonEnd;
    if (sequel == Sequel::NextEntry)
        addNextSavedEntry(choice.savedEntryId, *option.nextEntrygroup, transaction);
    const bool openedSeason =
        sequel == Sequel::SeasonEnd &&
        completeSeason(required(getSavedEntry(choice.savedEntryId), transaction).savedSeasonId, transaction);

    // A save played in memory is lost with the run, and so must be what the decision cost and gave. On the
    // disk a kill may fall between the two files: settlePayment() finishes at the next start what it left.
    const bool lasting = !save().isInMemory();
    const int amount = -choice.cost + (openedSeason ? seasonGift(energy.available() - choice.cost) : 0);
    if (lasting) {
        using enum EnergyPurse::Payment;
        const EnergyPurse::Payment paid = energy.pay(amount, paymentNote(choice));
        if (paid == NotSaving)
            return {NeedsMemory, Failure{"GameDB: the energy of the decision can't be saved in this run"}};
        if (paid == Failed)
            return {Refused, Failure{"GameDB: the energy of the decision can't be saved"}};
    }
    const Status committed = commitWithEnergy([&] { return withChange ? waiting_.commit() : own->commit(); },
                                              energy, lasting, amount);
    if (!committed)
        return {Refused, committed.failure()};
    return {Kept, sequel};
}

Status GameDB::commitWithEnergy(const std::function<Status()>& commit, EnergyPurse& energy, bool lasting,
                                int amount) {
    Status committed = commitLanded(commit);
    if (lasting)
        energy.settlePayment(static_cast<bool>(committed));
    else if (committed)
        energy.change(amount, false);
    return committed;
}

Status GameDB::commitLanded(const std::function<Status()>& commit) {
    const std::optional<std::uint32_t> before = save().commitCount();
    Status committed = commit();
    // Landed, with its durability unknown; the failure has reached the diagnostics through the database.
    if (!committed && save().committedSince(before))
        return {};
    return committed;
}

void GameDB::settlePayment(EnergyPurse& energy) const {
    const auto payment = save_ ? energy.unsettledPayment() : std::nullopt;
    if (!payment)
        return;
    const auto id = [&](std::string_view name) {
        const auto found = payment->work.find(name);
        return found == payment->work.end() ? std::nullopt : std::optional(found->second);
    };
    const auto optionId = id("optionId");
    const auto savedEntryId = id("savedEntryId");
    const auto savedSeasonId = id("savedSeasonId");
    // Only what a step can pay is given back: a decision's cost, with the gift of the season that it opened,
    // or that gift alone. Any other amount can't have come from the story, and is left as it stands.
    if (optionId && savedEntryId) {
        const int cost = energy.costOfOption(*optionId);
        if (payment->quantity == -cost || payment->quantity == seasonGift(0) - cost)
            return energy.settlePayment(getSavedOptionByOption(*optionId, *savedEntryId).has_value());
    } else if (savedSeasonId && payment->quantity == seasonGift(0)) {
        const auto next = getSavedSeason(*savedSeasonId + 1);
        return energy.settlePayment(next && !next->locked);
    }
    energy.settlePayment(true);
}

Status GameDB::setSeasonComplete(int savedSeasonId, EnergyPurse& energy) {
    // Its gift is settled at its own commit, which a change that waits would hold back.
    if (Status waiting = keepChange(); !waiting)
        return waiting;
    const Result<Sequel> kept = keepOrPlayInMemory([&] { return keepSeasonComplete(savedSeasonId, energy); });
    return kept ? Status() : kept.failure();
}

GameDB::Keeping GameDB::keepSeasonComplete(int savedSeasonId, EnergyPurse& energy) {
    using enum Keeping::Outcome;
    const auto outcomeOf = [](Status committed) -> Keeping {
        return committed ? Keeping{Kept, Sequel::SeasonEnd} : Keeping{Refused, committed.failure()};
    };
    zm::Transaction transaction(save());
    const bool openedSeason = completeSeason(savedSeasonId, transaction);
    const int gift = openedSeason ? seasonGift(energy.available()) : 0;
    const auto commit = [&transaction] { return transaction.commit(); };
    if (gift == 0)
        return outcomeOf(commitLanded(commit));
    const bool lasting = !save().isInMemory();
    if (lasting) {
        using enum EnergyPurse::Payment;
        const EnergyPurse::Payment paid = energy.pay(gift, paymentNote(savedSeasonId));
        if (paid == NotSaving)
            return {NeedsMemory, Failure{"GameDB: the gift of the new season can't be saved in this run"}};
        if (paid == Failed)
            return {Refused, Failure{"GameDB: the gift of the new season can't be saved"}};
    }
    return outcomeOf(commitWithEnergy(commit, energy, lasting, gift));
}

Status GameDB::changeDestiny(int savedEntryId, Block block) {
    const std::vector<Step> path = getSavedPath(savedEntryId);
    const auto step = std::ranges::find(path, block, &Step::block);
    if (step == path.end() || !step->chosen)
        return Failure{fmt::format("GameDB: {} {} has not been decided", block.getClass(), block.id)};

    const Change change{.savedEntryId = savedEntryId, .block = block, .chosenId = step->chosen->id};
    // Begun first, so that the steps join the change that waits.
    static_cast<void>(waiting_.join(save()));
    // An inner transaction, which only tells how its steps went.
    zm::Transaction steps(save());
    unwrite(change, steps);
    if (Status unwritten = steps.commit(); !unwritten) {
        undoChanges();
        return unwritten;
    }
    waiting_.add(change);
    return {};
}

Status GameDB::keepChange() {
    if (!waiting_.isWaiting())
        return {};
    return commitLanded([this] { return waiting_.commit(); });
}

void GameDB::unwrite(const Change& change, zm::Transaction& transaction) {
    setOptionOrder(change.savedEntryId, change.block, std::nullopt, transaction);
    eraseAfterSavedEntry(change.savedEntryId, transaction);
    eraseAfterSavedOption(
        required(getSavedOptionByOption(change.chosenId, change.savedEntryId), transaction).id, transaction);
    eraseAfterSavedSeason(required(getSavedEntry(change.savedEntryId), transaction).savedSeasonId,
                          transaction);
}

std::vector<GameDB::Change> GameDB::undoChanges() {
    return waiting_.rollBack();
}

void GameDB::setOptionOrder(int savedEntryId, Block block, std::optional<int> order,
                            zm::Transaction& transaction) {
    const auto write = [&]<class Row>(std::optional<Row> found) {
        Row row = required(std::move(found), transaction);
        row.optionOrder = order;
        saved<Row>().save(row, transaction);
    };
    if (block.kind == Block::Kind::Entry)
        write(getSavedEntry(savedEntryId));
    else
        write(getSavedOptionByOption(block.id, savedEntryId));
}

void GameDB::saveOption(int savedEntryId, const Option& option, zm::Transaction& transaction) {
    saved<SavedOption>().create({.optionId = option.id, .savedEntryId = savedEntryId}, transaction);
    if (auto flag = option.setsFlagId ? flagState(*option.setsFlagId) : std::nullopt) {
        flag->set(option.setsFlagValue);
        saveFlag(*option.setsFlagId, *flag, transaction);
    }
}

void GameDB::saveFlag(int flagId, const FlagState& state, zm::Transaction& transaction) {
    SavedFlag row = getSavedFlagByFlag(flagId).value_or(SavedFlag{.flagId = flagId});
    row.value = state.value;
    saved<SavedFlag>().save(row, transaction);
}

int GameDB::enterGroup(int entrygroup, int savedSeasonId, zm::Transaction& transaction) {
    const std::vector<Entry> passing =
        branching::passingEntries(entries_.findBy(&Entry::entrygroup, entrygroup), flags());
    if (passing.empty()) {
        transaction.require(Failure{fmt::format("GameDB: no entry of group {} can be taken", entrygroup)});
        return 0;
    }
    return saved<SavedEntry>()
        .create({.entryId = passing.front().id, .savedSeasonId = savedSeasonId}, transaction)
        .id;
}

void GameDB::addNextSavedEntry(int savedEntryId, int entrygroup, zm::Transaction& transaction) {
    SavedEntry current = required(getSavedEntry(savedEntryId), transaction);
    current.nextSavedEntryId = enterGroup(entrygroup, current.savedSeasonId, transaction);
    saved<SavedEntry>().save(current, transaction);
}

bool GameDB::completeSeason(int savedSeasonId, zm::Transaction& transaction) {
    SavedSeason season = required(getSavedSeason(savedSeasonId), transaction);
    season.complete = true;
    saved<SavedSeason>().save(season, transaction);

    std::optional<SavedSeason> next = getSavedSeason(savedSeasonId + 1);
    if (!next || !next->locked)
        return false;
    next->locked = false;
    saved<SavedSeason>().save(*next, transaction);

    const std::optional<Entry> first = entries_.findFirstBy(&Entry::seasonId, next->seasonId);
    if (first)
        enterGroup(first->entrygroup, next->id, transaction);
    return first.has_value();
}

void GameDB::eraseAfterSavedEntry(int savedEntryId, zm::Transaction& transaction) {
    saved<SavedEntry>().removeWhere({"id > ?", {savedEntryId}}, transaction);
}

void GameDB::eraseAfterSavedOption(int savedOptionId, zm::Transaction& transaction) {
    for (const SavedOption& erased : saved<SavedOption>().where({"id >= ?", {savedOptionId}})) {
        const std::optional<int> flagId = getOption(erased.optionId).value_or(Option{}).setsFlagId;
        if (auto flag = flagId ? flagState(*flagId) : std::nullopt) {
            flag->takeBack();
            saveFlag(*flagId, *flag, transaction);
        }
        saved<SavedOption>().remove(erased, transaction);
    }
}

void GameDB::eraseAfterSavedSeason(int savedSeasonId, zm::Transaction& transaction) {
    transaction.require(save().execute(zm::SqlBuilder::update(
        SavedSeason::kTable, {{"locked", true}, {"complete", false}}, {"id > ?", {savedSeasonId}})));
}

} // namespace mw::game
