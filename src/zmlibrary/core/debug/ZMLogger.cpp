/*
 * Prints values under a numbered label and appends the plain ones to a file. The calls by level
 * meet in log(), which drops them unless the debug flag is set, and customPrint() does the writing
 * without looking at that flag.
 */
#include "zmlibrary/core/debug/ZMLogger.h"

#include "base/Console.h"
#include "base/Json.h"
#include "engine/system/Files.h"
#include "zmlibrary/core/debug/DebugText.h"

#include <fmt/format.h>

#include <array>

namespace mw::zm {

void ZMLogger::log(LogLevel level, const Values& values) {
    // The order must follow LogLevel, whose number is the index. Debug shares 0 with Info and so
    // prints as INFO.
    constexpr std::array<std::string_view, 4> kLabels{"INFO", "WARNING", "ERROR", "CRITICAL"};
    if (debug_)
        customPrint(kLabels.at(static_cast<std::size_t>(level)), values);
}

void ZMLogger::log(std::string_view message) {
    // The parentheses make a list of one value; braces would make two, the number 1 and the
    // message.
    info(Values(1, message));
}

void ZMLogger::customPrint(std::string_view label, const Values& values) {
    console_.print("");
    // The values 5, null, 7 print only "INFO:1: 5", and the file gets "5" without the label.
    for (std::size_t index = 0; index < values.size() && !values[index].is_null(); ++index) {
        const Json& value = values[index];
        const std::string head = fmt::format("{}:{}: ", label, index + 1);
        if (value.is_structured()) {
            console_.print(head);
            printTable(console_, value);
        } else {
            const std::string text = value.is_string() ? value.get<std::string>() : injectiveToString(value);
            console_.print(head + text);
            // There is nowhere to log that the log can't be written.
            static_cast<void>(files_.append("log.txt", Directory::Documents, text + '\n'));
        }
    }
}

} // namespace mw::zm
