#include "zmlibrary/storage/sql/Databases.h"

#include "base/Console.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>

namespace mw::zm {
namespace {

std::string shippedName(std::string_view name) {
    return std::string(Databases::kShippedFolder).append(name);
}

std::string journalOf(std::string_view name) {
    return std::string(name).append("-journal");
}

std::string unplayedOf(std::string_view name) {
    return std::string(name).append(".unplayed");
}

} // namespace

std::ostream& operator<<(std::ostream& out, const SaveTrouble& trouble) {
    using enum SaveTrouble::Kind;
    const auto kind = trouble.kind;
    out << (kind == SetAside     ? "SetAside"
            : kind == Lost       ? "Lost"
            : kind == NotSaving  ? "NotSaving"
            : kind == NotReading ? "NotReading"
            : kind == Undone     ? "Undone"
                                 : "Kind " + std::to_string(static_cast<int>(kind)))
        << ' ' << trouble.name;
    if (!trouble.keptAs.empty())
        out << " as " << trouble.keptAs;
    if (trouble.busy)
        out << ", held by another program";
    return out;
}

namespace {

/// Whether a page that the check could not get failed to be read, rather than being found damaged: the check
/// names SQLite's code for each, as "unable to get the page. error code=266".
bool namesUnreadPage(std::string_view verdict) {
    constexpr std::string_view kCode = "error code=";
    for (std::size_t at = verdict.find(kCode); at != std::string_view::npos;
         at = verdict.find(kCode, at + 1)) {
        const int code = std::atoi(std::string(verdict.substr(at + kCode.size(), 12)).c_str()) & 0xff;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)
            return true;
    }
    return false;
}

} // namespace

Status checkIntegrity(Database& database) {
    // A read that fails for a moment makes the check tell of a page that it could not get, not always with
    // the cause; damage is what a second look, with nothing cached, finds again.
    for (int look = 1;; ++look) {
        std::string verdict;
        Status checked = database.query({"pragma integrity_check(1)"}, [&](const Database::Record& record) {
            verdict = record.values.front().as<std::string>().value_or("");
            return Status();
        });
        if (!checked || verdict == "ok")
            return checked;
        if (namesUnreadPage(verdict))
            return database.noteFailure(Database::Failed::Reading, verdict);
        if (look == 2)
            return database.noteFailure(Database::Failed::Damaged, verdict);
        database.closeConnection();
    }
}

Databases::Databases(Files& files, Diagnostics& diagnostics, Patience patience)
    : files_(files), diagnostics_(diagnostics), patience_(std::move(patience)), untold_(files, diagnostics) {
    // The record is damage too, and may have named any copy in the folder: all of them are told.
    const auto untold = untold_.read();
    troubles_ = untold ? *untold : untold_.fromCopies(setAside(UntoldRecord::kFile, Directory::Documents));
}

Databases::~Databases() = default;

bool Databases::isWritable(const std::filesystem::path& file) {
    // With the rights that opening it would have. The journal is made beside the file, so the folder
    // counts too. A folder or a pipe in the file's place takes no save, whatever its rights.
    const auto allows = [](const std::filesystem::path& path) {
        return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    };
    std::error_code ignored;
    const auto kind = std::filesystem::status(file, ignored).type();
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular)
        return false;
    return (allows(file) || errno == ENOENT) && allows(file.parent_path());
}

Database& Databases::openShipped(std::string_view name) {
    const auto path = files_.path(shippedName(name)).value_or("");
    auto& database = databases_[path];
    if (!database)
        database = std::make_unique<Database>(
            path, Database::Options{.readOnly = true, .diagnostics = &diagnostics_});
    return *database;
}

Database& Databases::openSave(std::string_view name, const Check& isReadable) {
    const auto path = files_.path(name, Directory::Documents).value_or("");
    auto& slot = databases_[path];
    if (slot)
        return *slot;
    slot = std::make_unique<Database>(
        path, Database::Options{.patience = &patience_, .diagnostics = &diagnostics_});
    Database& database = *slot;

    bool usable = false;
    bool unread = false;
    if (files_.holdsOther(name, Directory::Documents)) {
        // Opening a pipe would wait for ever, and a folder is no save.
        usable = replaceDamaged(name);
    } else if (!files_.exists(name, Directory::Documents)) {
        usable = copyShipped(name);
    } else if (keepUnplayed(name, Directory::Documents); checkIntegrity(database) && isReadable(database)) {
        dropUnplayed(name, Directory::Documents);
        usable = true;
    } else {
        // A save that is merely out of reach, behind a lock or on a failing disk, may be fine tomorrow. A
        // copy of the shipped file that was never written holds nothing to leave alone: it merely can't be
        // saved.
        database.closeConnection();
        usable = database.seemsDamaged() && replaceDamaged(name);
        if (!usable && !database.seemsDamaged()) {
            const auto held = files_.read(name, Directory::Documents);
            unread = !held || held != files_.read(shippedName(name));
        }
    }
    // A new copy may lie where the database can't open it, as in a folder whose name is too long for it.
    if (usable && !database.establishConnection()) {
        database.closeConnection();
        usable = false;
    }
    readsFolder_ = readsFolder_ || usable;

    if (!usable)
        playInMemory(database, name, files_.read(shippedName(name)),
                     unread ? SaveTrouble::Kind::NotReading : SaveTrouble::Kind::NotSaving);
    else if (!isWritable(path))
        playInMemory(database, name, files_.read(name, Directory::Documents));
    return database;
}

void Databases::playInMemory(std::string_view name) {
    const auto found = databases_.find(files_.path(name, Directory::Documents).value_or(""));
    if (found == databases_.end() || !found->second || found->second->isInMemory())
        return;
    Database& database = *found->second;
    const auto image = database.image();
    playInMemory(database, name, image ? image : files_.read(name, Directory::Documents));
}

void Databases::playUnread(std::string_view name) {
    const auto found = databases_.find(files_.path(name, Directory::Documents).value_or(""));
    if (found == databases_.end() || !found->second || found->second->isInMemory())
        return;
    playInMemory(*found->second, name, files_.read(shippedName(name)), SaveTrouble::Kind::NotReading);
}

std::optional<std::string> Databases::setAside(std::string_view name, Directory directory, Telling telling) {
    const auto taken = [&](std::string_view other) {
        return files_.exists(other, directory) || files_.holdsOther(other, directory);
    };
    std::string keptAs = fmt::format("{}.damaged", name);
    for (int number = 2; taken(keptAs); ++number)
        keptAs = fmt::format("{}.damaged-{}", name, number);

    const SaveTrouble trouble{
        .kind = SaveTrouble::Kind::SetAside, .name = std::string(name), .keptAs = keptAs};
    const bool tells = telling == Telling::ToThePlayer && directory == Directory::Documents;
    if (tells) {
        // Without the record, a kill after the renaming would keep the copy from the player for ever. The
        // save stays where it is for the next start to find, and this run tells what it can.
        if (!untold_.add(trouble)) {
            untold_.takeBack();
            diagnostics_.reportError(fmt::format("{}: cannot be set aside without its record", name));
            // A document is tried again at each read, and told once.
            if (unrecorded_.emplace(name).second)
                note({.kind = SaveTrouble::Kind::SetAside, .name = std::string(name)});
            return std::nullopt;
        }
    }

    // What playing back a journal made of the file is worth less than the file and the journal as they were.
    const std::string unplayed = unplayedOf(name);
    const bool copied = files_.exists(unplayed, directory);
    if (const FileStatus renamed = files_.rename(copied ? unplayed : std::string(name), keptAs, directory);
        !renamed) {
        diagnostics_.reportError(fmt::format("{}: cannot be set aside: {}", name, renamed.error.message()));
        if (tells)
            untold_.takeBack();
        return std::nullopt;
    }
    // There is seldom a journal, and the save is safe without it.
    static_cast<void>(files_.rename(journalOf(copied ? unplayed : name), journalOf(keptAs), directory));
    if (copied)
        static_cast<void>(files_.remove(name, directory));
    diagnostics_.reportError(fmt::format("{}: cannot be read and was set aside as {}", name, keptAs));
    if (tells)
        note(trouble);
    return keptAs;
}

void Databases::keepUnplayed(std::string_view name, Directory directory) {
    dropUnplayed(name, directory);
    if (!files_.exists(journalOf(name), directory))
        return;
    const std::string unplayed = unplayedOf(name);
    // The journal first: a copy without its journal is taken for one whose journal was played back.
    if (!files_.copy(journalOf(name), directory, journalOf(unplayed), directory) ||
        !files_.copy(name, directory, unplayed, directory)) {
        diagnostics_.reportError(fmt::format("{}: cannot be copied before its journal is played back", name));
        dropUnplayed(name, directory);
    }
}

void Databases::dropUnplayed(std::string_view name, Directory directory) {
    const std::string unplayed = unplayedOf(name);
    static_cast<void>(files_.remove(unplayed, directory));
    static_cast<void>(files_.remove(journalOf(unplayed), directory));
}

bool Databases::replaceDamaged(std::string_view name) {
    return setAside(name, Directory::Documents, Telling::ToThePlayer) && copyShipped(name);
}

bool Databases::copyShipped(std::string_view name) {
    // A journal left by an earlier file of this name would be played back into the new one.
    FileStatus status = files_.remove(journalOf(name), Directory::Documents);
    if (status)
        status = files_.copy(shippedName(name), Directory::Resource, name, Directory::Documents);
    if (!status)
        diagnostics_.reportError(
            fmt::format("{}: cannot be copied from its shipped file: {}", name, status.error.message()));
    return static_cast<bool>(status);
}

void Databases::playInMemory(Database& database, std::string_view name,
                             const std::optional<std::string>& image, SaveTrouble::Kind told) {
    if (database.moveIntoMemory(image.value_or("")))
        diagnostics_.reportError(fmt::format("{}: cannot be used; this game will not be saved", name));
    inMemory_.emplace(name);
    note({.kind = told, .name = std::string(name)});
}

void Databases::note(SaveTrouble trouble) {
    // The call that failed in this step is what the trouble tells of.
    if (trouble.kind == SaveTrouble::Kind::NotSaving || trouble.kind == SaveTrouble::Kind::Undone)
        trouble.busy = trouble.busy || patience_.refusedThisStep();
    if (trouble.kind == SaveTrouble::Kind::NotSaving || trouble.kind == SaveTrouble::Kind::NotReading)
        notSaving_.insert(trouble.name);
    troubles_.push_back(trouble);
    onTrouble.emit(trouble);
}

void Databases::noteLost(std::string_view name) {
    const SaveTrouble trouble{.kind = SaveTrouble::Kind::Lost, .name = std::string(name)};
    // Without the record, the player is still told in this run.
    static_cast<void>(untold_.add(trouble));
    note(trouble);
}

void Databases::noteSaved(std::string_view name) {
    if (inMemory_.contains(name))
        return;
    if (const auto told = notSaving_.find(name); told != notSaving_.end())
        notSaving_.erase(told);
    onSaved.emit(std::string(name));
}

void Databases::told() {
    untold_.told();
}

} // namespace mw::zm
