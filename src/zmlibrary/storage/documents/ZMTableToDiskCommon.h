/// What the two databases of the saved tables share: each keeps one text for each document name.
#pragma once

#include "base/Error.h"
#include "zmlibrary/storage/documents/TableBackend.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <functional>
#include <set>

namespace mw {
class Diagnostics;
}

namespace mw::zm {

class Database;

/// Every folder has its own file, which is open only during a call. A damaged file would refuse every later
/// save, so it is set aside and a new one started with the rows that can still be read. Damage that SQLite
/// only finds by looking, as in a file cut short, is looked for at the first use of each folder's file.
/// A folder or a pipe in the file's place is set aside unopened.
class ZMTableToDiskCommon {
public:
    struct Schema {
        /// Stands in the messages.
        std::string_view className;
        std::string_view dbFilename;
        std::string_view sql_create;
        std::string_view table;
        std::string_view nameColumn;
        std::string_view textColumn;
        /// How the reports of a failed search and a failed save begin.
        std::string_view readFailure;
        std::string_view writeFailure;
        /// Whether the player is to be told when the file is set aside or can't be written.
        bool holdsProgress = false;
    };

    /// What a document's row holds.
    struct Row {
        /// None where there is no row, or no text in it.
        std::optional<std::string> text;
        /// Whether the text is larger than a document can be, and so was left unread.
        bool tooLarge = false;
    };

    ZMTableToDiskCommon(const Schema& schema, Databases& databases, Files& files, Diagnostics& diagnostics);

    /// Reading changes nothing in the file, so that what is set aside afterwards is as it was found.
    [[nodiscard]] Row read(const DocumentName& document, Found& found);
    /// Leaves the file untouched when the row holds this text already.
    bool write(const DocumentName& document, const std::string& text);
    /// Takes the document's row out of the file.
    bool remove(const DocumentName& document);
    /// Whether the folder's file holds no row: it is missing, of no bytes, or without its table or its rows.
    /// False when it can't be read.
    [[nodiscard]] bool holdsNoRow(Directory directory);
    /// Whether the folder's file has been set aside in this run.
    [[nodiscard]] bool isSetAside(Directory directory) const { return setAside_.contains(directory); }

    /// Keeps the folder's file as it is under a name of its own, tells the player if it holds progress, and
    /// starts a new one with whatever rows can be read. Once in a run is enough: the file that was kept holds
    /// whatever is found damaged later. False when nothing could be kept.
    bool setAside(Directory directory);
    /// For a row that the file was known to hold and that is gone: sets the file aside. A file that was
    /// missing when the run first looked for it holds only what the run wrote: it is left where it is, and
    /// the player is told, once and if it holds progress, that what it held is missing.
    bool setAsideMissing(Directory directory);
    /// For a file that has lost every row: sets it aside, and where there is no file, tells the player that
    /// what it held was lost, if it holds progress.
    void setAsideLost(Directory directory);

private:
    using Work = std::function<Status(Database&)>;

    /// Whether the work was done. Unless it `creates` the table, the file is only read.
    bool withDatabase(const DocumentName& document, std::string_view failure, const Work& work,
                      bool creates = true);
    bool attempt(Database& database, const DocumentName& document, std::string_view failure, const Work& work,
                 bool creates);
    /// Whether the file is set aside.
    bool startAfresh(Database& database, Directory directory);
    /// Notes, at the first look in a folder, whether its file is missing.
    void lookIn(Directory directory);
    /// Tells the player, once, when a failed save was refused by the file or its folder.
    void noteIfUnwritable(Directory directory);
    /// Tells the player, once, that what is played now will not be kept: because the file can't be written,
    /// or, as for a save on a failing disk, because what it holds can't be read.
    void noteNotSaving(Directory directory, SaveTrouble::Kind kind = SaveTrouble::Kind::NotSaving);
    [[nodiscard]] Result<bool> holdsTable(Database& database) const;
    Result<Row> find(Database& database, const std::string& name) const;
    /// The text of the row `rowid`, which `isText` says is a text or a blob rather than a number or nothing.
    Result<Row> textAt(Database& database, std::int64_t rowid, bool isText) const;
    Status put(Database& database, const std::string& name, const std::string& text) const;

    Schema schema_;
    Databases& databases_;
    Files& files_;
    Diagnostics& diagnostics_;
    bool toldNotSaving_ = false;
    bool toldLost_ = false;
    std::set<Directory> checked_;
    /// The folders looked in so far, and those of them where this run found no file.
    std::set<Directory> looked_;
    std::set<Directory> missing_;
    std::set<Directory> setAside_;
};

} // namespace mw::zm
