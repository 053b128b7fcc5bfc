#include "zmlibrary/storage/documents/ZMTableToFile.h"

#include "base/Console.h"
#include "base/Json.h"
#include "zmlibrary/storage/sql/Databases.h"

#include <fmt/format.h>

namespace mw::zm {
namespace {

using Step = FileStatus::Step;

constexpr int kWriteAttempts = 3;

} // namespace

ZMTableToFile::ZMTableToFile(Databases& databases, Files& files, Diagnostics& diagnostics)
    : TableBackend("ZMTableToFile", diagnostics), databases_(databases), files_(files) {}

std::optional<std::string> ZMTableToFile::readContentsOfFile(const std::string& filename,
                                                             Directory directory) {
    FileStatus status;
    return readContentsOfFile(filename, directory, status);
}

std::optional<std::string> ZMTableToFile::readContentsOfFile(const std::string& filename, Directory directory,
                                                             FileStatus& status) {
    std::string text;
    status = files_.read(filename, directory, text);
    if (status.failedStep == Step::Read)
        report(fmt::format("Failed to read '{}'", filename), status);
    if (status.failedStep == Step::Close)
        report(fmt::format("Failed to close file '{}' after read", filename), status);
    if (!status && status.failedStep != Step::Close)
        return std::nullopt;
    return text;
}

Json ZMTableToFile::load(const DocumentName& document, Shape shape, Found& found) {
    const bool writable = document.directory != Directory::Resource;
    FileStatus status;
    const auto text = readContentsOfFile(document.filename, document.directory, status);
    std::string_view fault;
    Json table;
    if (text)
        table = decode(*text, shape, fault);
    else if (writable && files_.holdsOther(document.filename, document.directory))
        fault = "is not a regular file.";

    if (!table.is_null())
        found = Found::Document;
    else if (fault.empty())
        found = isMissing(document, status) ? Found::Nothing : Found::OutOfReach;
    else {
        report(fmt::format("File '{}' {}", document.filename, fault));
        found = writable && setAside(document) ? Found::SetAside : Found::OutOfReach;
    }
    return table;
}

bool ZMTableToFile::isMissing(const DocumentName& document, const FileStatus& status) const {
    // As the system answered the read: a file that is there and fails to open or to read is out of reach.
    return !files_.path(document.filename, document.directory) ||
           (status.failedStep == Step::Open && (status.error == std::errc::no_such_file_or_directory ||
                                                status.error == std::errc::not_a_directory));
}

bool ZMTableToFile::setAside(const DocumentName& document) {
    return databases_.setAside(document.filename, document.directory, Databases::Telling::ToThePlayer)
        .has_value();
}

bool ZMTableToFile::store(const Json& table, const DocumentName& document) {
    const std::string text = toJsonText(table);
    const DocumentName copy{document.filename + "-new", document.directory};
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (writeText(copy, text) && readsBack(copy)) {
            const FileStatus renamed = files_.rename(copy.filename, document.filename, document.directory);
            if (!renamed)
                report(fmt::format("Failed to rename '{}'", copy.filename), renamed);
            return static_cast<bool>(renamed);
        }
        static_cast<void>(files_.remove(copy.filename, copy.directory));
    }
    return false;
}

Json ZMTableToFile::restore(const DocumentName& document, const DocumentName& fallback) {
    const auto text = readContentsOfFile(fallback.filename, fallback.directory);
    if (!text)
        return nullptr;
    writeText(document, *text);
    Json table = decode(*text);
    if (table.is_null())
        report(fmt::format("Default file '{}' is not a JSON file.", fallback.filename));
    return table;
}

bool ZMTableToFile::readsBack(const DocumentName& copy) {
    const auto text = readContentsOfFile(copy.filename, copy.directory);
    const bool decodes = text && !decode(*text).is_null();
    if (text && !decodes)
        report(fmt::format("File '{}' is not a JSON file.", copy.filename));
    return decodes;
}

bool ZMTableToFile::writeText(const DocumentName& file, std::string_view text) {
    const FileStatus status = files_.writeInPlace(file.filename, file.directory, text);
    if (status.failedStep == Step::Open)
        report(fmt::format("Failed to open '{}' as 'w'", file.filename), status);
    else if (status.failedStep == Step::Close)
        report(fmt::format("Failed to close file '{}' after write", file.filename), status);
    else if (!status)
        report(fmt::format("Failed to write to file '{}'", file.filename), status);
    return static_cast<bool>(status);
}

void ZMTableToFile::report(std::string_view what) {
    diagnostics_.reportError(fmt::format("ZMTableToFile: {}", what));
}

void ZMTableToFile::report(std::string_view what, const FileStatus& status) {
    report(fmt::format("{}. Code {}, Reason: {}", what, status.error.value(), status.error.message()));
}

} // namespace mw::zm
