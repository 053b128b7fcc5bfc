/// Logging by level, to the console and to "log.txt" in the documents folder.
#pragma once

#include "base/JsonFwd.h"

#include <string_view>
#include <vector>

namespace mw {
class Console;
class Files;
} // namespace mw

namespace mw::zm {

enum class LogLevel { Info, Debug = Info, Warning, Error, Critical };

/// Does nothing unless the build is a debug one. A list of values ends at its first null.
class ZMLogger {
public:
    using Values = std::vector<Json>;

    ZMLogger(Console& console, Files& files, bool debug) : console_(console), files_(files), debug_(debug) {}

    void info(const Values& values) { log(LogLevel::Info, values); }
    void warning(const Values& values) { log(LogLevel::Warning, values); }
    void error(const Values& values) { log(LogLevel::Error, values); }
    void log(LogLevel level, const Values& values);
    /// At the info level.
    void log(std::string_view message);

    /// Works in every build. Tables are dumped to the console only.
    void customPrint(std::string_view label, const Values& values);

private:
    Console& console_;
    Files& files_;
    bool debug_;
};

} // namespace mw::zm
