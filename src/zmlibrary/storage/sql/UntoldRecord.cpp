/*
 * Holds the troubles still to be told in one list and mirrors it to a JSON file, so that a later
 * run can take up what this one leaves. read() fills the list at the start; if it finds damage,
 * fromCopies() rebuilds the list from the file names in the folder. After that, add() rewrites the
 * whole file, takeBack() changes memory only, and told() empties the list and removes the file.
 */
#include "zmlibrary/storage/sql/UntoldRecord.h"

#include "base/Console.h"
#include "base/Json.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

#include <algorithm>

namespace mw::zm {

UntoldRecord::UntoldRecord(Files& files, Diagnostics& diagnostics)
    : files_(files), diagnostics_(diagnostics) {}

// Defined here because the header only declares SaveTrouble, and destroying the vector needs the
// complete type.
UntoldRecord::~UntoldRecord() = default;

std::optional<std::vector<SaveTrouble>> UntoldRecord::read() {
    std::string text;
    std::error_code unsized;
    // A missing file sets `unsized` instead of throwing, and the read below then decides what that
    // means.
    const auto size =
        std::filesystem::file_size(files_.path(kFile, Directory::Documents).value_or(""), unsized);
    const bool tooLarge = !unsized && size > kLargest;
    // The two errors made up here differ from a missing file, so both cases go on to be judged as
    // damage.
    const FileStatus read = files_.holdsOther(kFile, Directory::Documents)
                                ? FileStatus{.failedStep = FileStatus::Step::Open,
                                             .error = std::make_error_code(std::errc::is_a_directory)}
                            : tooLarge ? FileStatus{.failedStep = FileStatus::Step::Read,
                                                    .error = std::make_error_code(std::errc::file_too_large)}
                                       : files_.read(kFile, Directory::Documents, text);
    // Only a missing file means that nothing was left untold.
    if (!read && read.error == std::errc::no_such_file_or_directory)
        return untold_;
    recorded_ = true;
    // A failed read and a failed parse both give null, which the check below refuses as no array.
    const Json record = read ? parseJson(text).valueOr(Json()) : Json();
    // Only a list of what is untold is ever written, and never an empty one.
    const bool sound =
        record.is_array() && !record.empty() && std::ranges::all_of(record, [](const Json& entry) {
            // An entry without "keptAs" is a lost save, but one whose "keptAs" is a number, say,
            // spoils the whole record.
            return textAt(entry, "name") && (member(entry, "keptAs").is_null() || textAt(entry, "keptAs"));
        });
    if (!sound) {
        diagnostics_.reportError(fmt::format("{}: cannot be read", kFile));
        return std::nullopt;
    }
    for (const Json& entry : record) {
        const auto name = textAt(entry, "name");
        const auto keptAs = textAt(entry, "keptAs");
        // Without its copy, the save was never renamed, and it is looked at again.
        if (!keptAs)
            untold_.push_back({.kind = SaveTrouble::Kind::Lost, .name = *name});
        else if (files_.exists(*keptAs, Directory::Documents) ||
                 files_.holdsOther(*keptAs, Directory::Documents))
            untold_.push_back({.kind = SaveTrouble::Kind::SetAside, .name = *name, .keptAs = *keptAs});
    }
    return untold_;
}

const std::vector<SaveTrouble>& UntoldRecord::fromCopies(const std::optional<std::string>& keptAs) {
    if (keptAs)
        untold_.push_back(
            {.kind = SaveTrouble::Kind::SetAside, .name = std::string(kFile), .keptAs = *keptAs});
    // With an error code, a folder that can't be listed ends the loop and keeps the names found so
    // far, where the plain calls would throw.
    std::error_code failed;
    std::vector<std::string> copies;
    for (auto entry = std::filesystem::directory_iterator(files_.folder(Directory::Documents), failed);
         !failed && entry != std::filesystem::directory_iterator(); entry.increment(failed))
        copies.push_back(entry->path().filename().string());
    // A directory is listed in no set order; sorting makes the order of the notices repeatable.
    std::ranges::sort(copies);
    for (const std::string& copy : copies) {
        // The last mark counts, so "a.damaged.damaged-2" is a copy of "a.damaged".
        const std::size_t mark = copy.rfind(".damaged");
        // The record's own copy is already in the list, and a journal goes with its database
        // rather than being a copy itself.
        if (mark == std::string::npos || copy == keptAs || copy.ends_with("-journal"))
            continue;
        // What follows the mark must be nothing or a dash and digits: ".damaged" and ".damaged-2"
        // pass, ".damaged-" and ".damaged2" don't.
        const std::string_view number =
            std::string_view(copy).substr(mark + std::string_view(".damaged").size());
        if (number.empty() ||
            (number.size() > 1 && number.front() == '-' &&
             std::ranges::all_of(number.substr(1), [](char c) { return c >= '0' && c <= '9'; })))
            untold_.push_back(
                {.kind = SaveTrouble::Kind::SetAside, .name = copy.substr(0, mark), .keptAs = copy});
    }
    // Without a good record, this run still tells them, and no set-aside goes on.
    if (!untold_.empty())
        static_cast<void>(write());
    return untold_;
}

bool UntoldRecord::add(const SaveTrouble& trouble) {
    untold_.push_back(trouble);
    return write();
}

void UntoldRecord::takeBack() {
    // Needs an entry in the list, so call it only after add(). The file keeps the entry until the
    // next write; if no copy by its name exists, read() drops it.
    untold_.pop_back();
}

void UntoldRecord::told() {
    untold_.clear();
    // Clearing the flag here means that a second call, with nothing recorded since, leaves the
    // disk alone.
    if (!std::exchange(recorded_, false))
        return;
    // Should it stay, the player is told once more.
    if (const FileStatus removed = files_.remove(kFile, Directory::Documents); !removed)
        diagnostics_.reportError(fmt::format("{}: cannot be removed: {}", kFile, removed.error.message()));
}

// Call it only with something in the list, since read() takes an empty array for damage.
bool UntoldRecord::write() {
    Json record = Json::array();
    for (const SaveTrouble& trouble : untold_)
        record.push_back(trouble.kind == SaveTrouble::Kind::Lost
                             ? Json{{"name", trouble.name}}
                             : Json{{"name", trouble.name}, {"keptAs", trouble.keptAs}});
    // Set before the outcome is known, so that told() also tries to remove what a failed write may
    // have left.
    recorded_ = true;
    const FileStatus written = files_.write(kFile, Directory::Documents, toJsonText(record));
    if (!written)
        diagnostics_.reportError(fmt::format("{}: cannot be written: {}", kFile, written.error.message()));
    return static_cast<bool>(written);
}

} // namespace mw::zm
