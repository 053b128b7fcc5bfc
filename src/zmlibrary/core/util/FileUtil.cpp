/*
 * Copies a file once the source is known to exist and the target is known to be absent or
 * replaceable, and tells the result as an outcome. Both checks come before the copy, so their
 * early returns touch no file and print nothing.
 */
#include "zmlibrary/core/util/FileUtil.h"

#include "base/Console.h"

namespace mw::zm {

FileCopy::Outcome copyFile(Files& files, Console& console, const FileCopy& copy) {
    if (!doesFileExist(files, copy.source, copy.sourceDirectory))
        return FileCopy::Outcome::SourceMissing;
    if (!copy.overwrite && doesFileExist(files, copy.target, copy.targetDirectory))
        return FileCopy::Outcome::TargetExists;

    const FileStatus status =
        files.copy(copy.source, copy.sourceDirectory, copy.target, copy.targetDirectory);
    if (status)
        return FileCopy::Outcome::Copied;
    if (status.failedStep == FileStatus::Step::Open)
        console.print("writeFileName open error!");
    else
        console.print(status.failedStep == FileStatus::Step::Read ? "read error!" : "write error!");
    return FileCopy::Outcome::Failed;
}

} // namespace mw::zm
