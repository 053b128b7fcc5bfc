/*
 * Turns a Json value into indented lines and prints them in large chunks. Dump walks the value
 * once, recursively, and collects the lines, which printTable then joins and writes. A node takes
 * the same path after describe has copied its measures, and if wanted its children, into a Json
 * record.
 */
#include "zmlibrary/core/debug/DebugText.h"

#include "base/Console.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/scene/Group.h"

#include <fmt/format.h>

#include <span>

namespace mw::zm {
namespace {

constexpr std::size_t kLinesPerWrite = 7000;

class Dump {
public:
    // A custom indent wins over the size, even when it is empty. A negative size counts as zero.
    Dump(const Json& value, const PrintTableOptions& options)
        : options_(options), indent_(options.customIndent.value_or(std::string(
                                 static_cast<std::size_t>(std::max(0, options.indentSize)), ' '))) {
        if (!value.is_structured()) {
            add(1, injectiveToString(value));
            return;
        }
        add(1, "table {");
        addEntries(value, 1);
        add(1, "}");
    }

    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

private:
    void addEntries(const Json& table, int depth) {
        // With a limit of 1 the top table's entries are listed, while a table among them shows
        // just its braces around this notice.
        if (options_.maxDepth && depth > *options_.maxDepth) {
            add(depth + 1, "(max depth limit reached)");
            return;
        }
        for (const auto& [key, value] : table.items()) {
            // For a list, items() gives the index as text, so it is left bare: [0] for a list,
            // ["0"] for a record.
            const std::string head = fmt::format("[{}] = ", table.is_array() ? key : injectiveToString(key));
            // Keys are compared without quotes, so "0" also skips the first element of a list.
            if (options_.skipKeys.contains(key)) {
                add(depth + 1, head + "(skipped),");
            } else if (!value.is_structured()) {
                add(depth + 1, head + injectiveToString(value) + ',');
            } else if (options_.skipValues.contains(&value)) {
                // Compared by address, not by content: the pointer must lead into the very value
                // that is being printed, and an equal copy is not skipped.
                add(depth + 1, head + "table { (skipped) },");
            } else {
                add(depth + 1, head + "table {");
                addEntries(value, depth + 1);
                add(depth + 1, "},");
            }
        }
    }

    void add(int level, std::string_view text) {
        std::string& line = lines_.emplace_back();
        while (level-- > 0)
            line += indent_;
        line += text;
    }

    const PrintTableOptions& options_;
    std::string indent_;
    std::vector<std::string> lines_;
};

Json describe(Node& node, const PrintTableOptions& options) {
    Json record = Json::object();
    if (!options.dontPrintNonChildren)
        record = {{"x", node.x()},           {"y", node.y()},         {"width", node.width()},
                  {"height", node.height()}, {"alpha", node.alpha()}, {"isVisible", node.isVisible()}};
    // The "children" key appears with the first child, since push_back turns the missing entry
    // into a list. A group without children therefore gets none.
    if (const Group* group = node.asGroup(); group && options.printChildren)
        for (const auto& child : group->children())
            record["children"].push_back(describe(*child, options));
    return record;
}

} // namespace

std::string injectiveToString(const Json& value) {
    if (value.is_string())
        return '"' + value.get<std::string>() + '"';
    if (value.is_number())
        return text::fromNumber(value.get<double>());
    if (value.is_boolean())
        return toJsonText(value);
    return value.is_null() ? "nil" : "table";
}

void printTable(Console& console, const Json& value, const PrintTableOptions& options) {
    const Dump dump(value, options);
    std::string_view heading = "printTable call :";
    // A dump has at least one line, so the first heading is always printed. 15000 lines make three
    // writes of 7000, 7000 and 1000, the later two under the continued heading.
    for (std::span rest(dump.lines()); !rest.empty(); heading = "printTable call (cont.) :") {
        const auto chunk = rest.first(std::min(rest.size(), kLinesPerWrite));
        console.print(fmt::format("{}\n{}", heading, fmt::join(chunk, "\n")));
        rest = rest.subspan(chunk.size());
    }
}

void printNode(Console& console, Node& node, const PrintTableOptions& options) {
    printTable(console, describe(node, options), options);
}

} // namespace mw::zm
