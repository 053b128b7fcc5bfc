/// Libraries that are loaded when they are first needed rather than with the program.
#pragma once

#include "base/Error.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mw {

/// A shared library of the system, opened by its file name as the dynamic linker would find it. The network
/// and sound libraries bring dozens more behind them, which a start would otherwise load and resolve before
/// it could show anything.
///
/// Once loaded, a library stays loaded until the process ends, whatever becomes of this handle: the libraries
/// that come with it (TLS, sound servers) leave threads and exit handlers behind that can't be unloaded
/// safely.
class SharedLibrary {
public:
    [[nodiscard]] static Result<SharedLibrary> open(const char* fileName);

    SharedLibrary(SharedLibrary&& other) noexcept
        : fileName_(std::move(other.fileName_)), handle_(std::exchange(other.handle_, nullptr)) {}
    SharedLibrary& operator=(SharedLibrary other) noexcept;
    ~SharedLibrary();

    /// Sets `function` to the library's function of that name; fails, naming it, when there is none.
    template <class Function>
    Status find(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(address(name));
        return function != nullptr ? Status{} : Status(Failure{fileName_ + " has no function " + name});
    }

private:
    SharedLibrary(std::string fileName, void* handle) : fileName_(std::move(fileName)), handle_(handle) {}
    [[nodiscard]] void* address(const char* name) const;

    std::string fileName_;
    void* handle_;
};

/// What a failed load says: each text comes before the reason, and names the library as its users know it.
struct LoadMessages {
    std::string_view unloadable;
    std::string_view unusable;
};

/// Opens a library and looks up the functions of its table. `Table` holds the library as its first member,
/// `library`; `findAll(library, table)` sets the table's functions and returns the status of each lookup.
template <class Table, class FindAll>
[[nodiscard]] Result<std::unique_ptr<const Table>> loadFunctions(const char* fileName, LoadMessages messages,
                                                                 FindAll findAll) {
    Result<SharedLibrary> library = SharedLibrary::open(fileName);
    if (!library)
        return Failure{std::string(messages.unloadable) + library.error()};
    auto table = std::make_unique<Table>(Table{.library = *std::move(library)});
    const std::vector<Status> found = findAll(std::as_const(table->library), *table);
    for (const Status& status : found)
        if (!status)
            return Failure{std::string(messages.unusable) + status.error()};
    return std::unique_ptr<const Table>(std::move(table));
}

} // namespace mw
