/// The game's database files: the shipped ones, and the saves with their first copy and their recovery.
#pragma once

#include "base/Signal.h"
#include "engine/system/Files.h"
#include "zmlibrary/storage/sql/Table.h"
#include "zmlibrary/storage/sql/UntoldRecord.h"

#include <iosfwd>
#include <set>

namespace mw::zm {

/// Something that happened to a save and that the player should be told.
struct SaveTrouble {
    enum class Kind {
        /// The save could not be read. It is kept under another name and a new one has been started.
        SetAside,
        /// The save is gone, with nothing of it left to keep, though the saves beside it show that it held
        /// progress. A new one has been started.
        Lost,
        /// The save can't be written or reached. It is left alone, and what is played now will not be kept.
        NotSaving,
        /// The save is there and can't be read, as in a folder whose name is too long for the database. It is
        /// left alone, the game starts afresh, and what is played now will not be kept.
        NotReading,
        /// A step of play could not be saved and was taken back, so the game is as it was before the step.
        Undone,
    };

    Kind kind;
    std::string name;
    /// The file that a save was set aside as, in the same folder. Empty for a damaged save that could not be
    /// set aside: it is left where it is, for the next start to set aside.
    std::string keptAs{};
    /// Whether what couldn't be saved or was undone was refused by another program's lock, which the player
    /// can wait out, rather than by the disk.
    bool busy = false;
};

/// As "SetAside save.sqlite as save.sqlite.damaged", for the console and for failed tests.
std::ostream& operator<<(std::ostream& out, const SaveTrouble& trouble);

/// Fails, as a damaged file, unless SQLite finds the whole file sound.
[[nodiscard]] Status checkIntegrity(Database& database);

/// Keeps one connection for each file. Every failure on them is reported to the diagnostics.
class Databases {
public:
    static constexpr std::string_view kShippedFolder = "assets/Database/";

    /// Whether the player is to be told of a save that is set aside.
    enum class Telling { Quietly, ToThePlayer };

    /// Notes again whatever was set aside in an earlier run and not told(). A record of it that can't be read
    /// is set aside too, and every copy in the folder that it may have named is noted.
    Databases(Files& files, Diagnostics& diagnostics, Patience patience = Patience());
    ~Databases();

    /// A file of the shipped folder, read in place: "data.sqlite".
    [[nodiscard]] Database& openShipped(std::string_view name);

    /// A save in the documents folder, copied from the shipped file of its name on the first run. The answer
    /// can always be played on: a save whose integrity check fails, or whose tables can't be read as `Rows`,
    /// is set aside, and one that can't be written is played in memory. Both show in troubles().
    template <class... Rows>
    [[nodiscard]] Database& openSave(std::string_view name) {
        return openSave(name,
                        [](Database& database) { return (Table<Rows>(database).select().ok() && ...); });
    }

    /// Plays an open save in memory from now on, from what its file holds, as one that can't be written, and
    /// tells so: for a save whose work can't be kept without that of another file that fails. Call it
    /// between transactions.
    void playInMemory(std::string_view name);
    /// Plays an open save that fails to be read in memory from now on, from its shipped copy, as a start that
    /// can't read it does, and tells so. The file is left alone for the next start. Call it between
    /// transactions.
    void playUnread(std::string_view name);

    /// Whether a save at this path, or one made there, can be written to.
    [[nodiscard]] static bool isWritable(const std::filesystem::path& file);

    /// Renames a closed database, with its journal, to a name that nothing has yet, and gives that name.
    /// Where keepUnplayed() kept a copy, that copy is set aside instead, and the file is removed. One that
    /// the player is to be told of is noted as set aside. So that no kill can keep it from the player, it is
    /// recorded, synced, before it is renamed, and noted again at every start until told(). Where the record
    /// can't be written, nothing is renamed: the save is noted as damaged and left for the next start.
    std::optional<std::string> setAside(std::string_view name, Directory directory,
                                        Telling telling = Telling::Quietly);
    /// A journal beside a database is played back into it at the first read, and one that belongs to another
    /// file wrecks it. Call this before the first read: where there is a journal, it copies the file and the
    /// journal as they are, for setAside(). dropUnplayed() removes the copy once the file is found sound.
    void keepUnplayed(std::string_view name, Directory directory);
    void dropUnplayed(std::string_view name, Directory directory);
    void note(SaveTrouble trouble);
    /// That a save in the documents folder was lost. It is recorded first, as what is set aside is.
    void noteLost(std::string_view name);
    /// That a save which may have failed before has been written now. A save played in memory never is.
    void noteSaved(std::string_view name);
    /// That the player has read of every trouble so far, as by dismissing the notice.
    void told();

    /// How long every save waits out another program's lock.
    [[nodiscard]] Patience& patience() { return patience_; }

    /// Whether the file was told not to be saving, and has not been noted saved since.
    [[nodiscard]] bool isNotSaving(std::string_view name) const { return notSaving_.contains(name); }

    /// Whether a save in the folder could be opened, as the player left it or made afresh, so that one that
    /// can't be read is only a part.
    [[nodiscard]] bool readsFolder() const { return readsFolder_; }

    /// All so far, oldest first.
    [[nodiscard]] const std::vector<SaveTrouble>& troubles() const { return troubles_; }
    Signal<const SaveTrouble&> onTrouble;
    /// Hears the names that noteSaved() is given.
    Signal<const std::string&> onSaved;

private:
    using Check = std::function<bool(Database&)>;

    Database& openSave(std::string_view name, const Check& isReadable);
    bool replaceDamaged(std::string_view name);
    bool copyShipped(std::string_view name);
    void playInMemory(Database& database, std::string_view name, const std::optional<std::string>& image,
                      SaveTrouble::Kind told = SaveTrouble::Kind::NotSaving);

    Files& files_;
    Diagnostics& diagnostics_;
    Patience patience_;
    UntoldRecord untold_;
    std::map<std::filesystem::path, std::unique_ptr<Database>> databases_;
    std::vector<SaveTrouble> troubles_;
    std::set<std::string, std::less<>> inMemory_;
    std::set<std::string, std::less<>> notSaving_;
    bool readsFolder_ = false;
    /// The damaged saves that were left where they are for want of a record.
    std::set<std::string, std::less<>> unrecorded_;
};

} // namespace mw::zm
