/// Values as text for the developer.
#pragma once

#include "base/JsonFwd.h"

#include <optional>
#include <set>
#include <string>

namespace mw {
class Console;
class Node;
} // namespace mw

namespace mw::zm {

/// A text stands in double quotes, so that "1" and 1 read differently; a record or list is just "table".
[[nodiscard]] std::string injectiveToString(const Json& value);

struct PrintTableOptions {
    /// The top table is at depth 1.
    std::optional<int> maxDepth{};
    std::set<std::string> skipKeys{};
    /// Tables within the value whose contents are not shown.
    std::set<const Json*> skipValues{};
    int indentSize = 4;
    std::optional<std::string> customIndent{};
    /// For a node: whether its children are shown, and whether its own measures are left out.
    bool printChildren = false;
    bool dontPrintNonChildren = false;
};

/// Prints a dump in few, large writes.
void printTable(Console& console, const Json& value, const PrintTableOptions& options = {});
void printNode(Console& console, Node& node, const PrintTableOptions& options = {});

} // namespace mw::zm
