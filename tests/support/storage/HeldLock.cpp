/*
 * Takes an SQLite lock by leaving a transaction open on a connection of its own, and rolls it back
 * from a timer thread. The destructor joins that thread before it closes the connection, which
 * both use.
 */
#include "support/storage/HeldLock.h"

#include "base/Error.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace mw::test {

HeldLock::HeldLock(const std::filesystem::path& file, Kind kind, std::chrono::milliseconds length) {
    // A constructor that throws never reaches the destructor, so the connection is closed here,
    // once its message has been copied.
    const auto refuse = [&](std::string_view step) {
        const std::string why = sqlite3_errmsg(connection_);
        sqlite3_close_v2(connection_);
        throw Error(fmt::format("{} can't be held: {} failed: {}", file.string(), step, why));
    };
    if (sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        refuse("opening it");
    // A read transaction keeps its shared lock until it ends.
    const char* taking =
        kind == Kind::Exclusive ? "begin exclusive" : "begin; select count(*) from sqlite_master";
    // A plain begin is deferred and takes no lock; the select does.
    if (sqlite3_exec(connection_, taking, nullptr, nullptr, nullptr) != SQLITE_OK)
        refuse(taking);
    held_ = true;
    letGo_ = std::jthread([this, length] {
        std::this_thread::sleep_for(length);
        sqlite3_exec(connection_, "rollback", nullptr, nullptr, nullptr);
        held_ = false;
    });
}

HeldLock::~HeldLock() {
    if (letGo_.joinable())
        letGo_.join();
    sqlite3_close_v2(connection_);
}

} // namespace mw::test
