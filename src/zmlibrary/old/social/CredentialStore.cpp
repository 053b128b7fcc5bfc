#include "zmlibrary/old/social/CredentialStore.h"

#include "base/Json.h"
#include "engine/system/Descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace mw::zm {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

Failure systemFailure(const std::string& what) {
    return {what + ": " + std::strerror(errno)};
}

} // namespace

std::filesystem::path CredentialStore::pathOf(std::string_view name) const {
    if (name.empty() || name.find('/') != name.npos || name.starts_with('.'))
        throw Error("CredentialStore: a record's name is a plain file name, not '" + std::string(name) + "'");
    return folder_ / name;
}

Status CredentialStore::write(std::string_view name, const Json& record) const {
    const std::filesystem::path target = pathOf(name);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error || ::chmod(folder_.c_str(), kFolderMode) != 0)
        return systemFailure("Can't prepare the credentials folder");

    const std::filesystem::path staged = target.string() + ".new";
    std::filesystem::remove(staged, error);
    Descriptor file{::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode)};
    if (!file)
        return systemFailure("Can't create " + staged.filename().string());
    // The umask may take from the mode, but never add to it; this keeps it from taking the owner's rights.
    const std::string bytes = toJsonText(record);
    if (::fchmod(file.get(), kFileMode) != 0 ||
        ::write(file.get(), bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(file.get()) != 0 || !file.close())
        return systemFailure("Can't write " + staged.filename().string());
    if (::rename(staged.c_str(), target.c_str()) != 0)
        return systemFailure("Can't replace " + target.filename().string());
    return {};
}

Json CredentialStore::read(std::string_view name) const {
    std::ifstream file(pathOf(name), std::ios::binary);
    if (!file)
        return nullptr;
    std::stringstream bytes;
    bytes << file.rdbuf();
    return parseJson(bytes.str()).valueOr(nullptr);
}

} // namespace mw::zm
