/*
 * Builds statement texts and gathers their values alongside, in the order of the "?" marks they
 * fill. One helper turns a map into quoted names for inserts, assignments and conditions; another
 * puts a condition and its values behind what is already there.
 */
#include "zmlibrary/storage/sql/SqlBuilder.h"

#include "base/Text.h"

#include <fmt/format.h>

namespace mw::zm::SqlBuilder {
namespace {

/// Each quoted name followed by `suffix`, joined, with the values in the same order.
Sql listOf(const Values& values, std::string_view suffix, std::string_view separator) {
    Sql list;
    for (const auto& [name, value] : values) {
        // No values yet means the first name, which takes no separator: day and seen, with "=?"
        // and " AND ", give `day`=? AND `seen`=?.
        if (!list.values.empty())
            list.text += separator;
        list.text.append(quoted(name)).append(suffix);
        list.values.push_back(value);
    }
    return list;
}

Sql where(Sql statement, Sql condition) {
    // Without a condition there is no "where", so an update or a delete takes in the whole table.
    if (!condition.text.empty())
        statement.text.append(" where ").append(condition.text);
    for (SqlValue& value : condition.values)
        statement.values.push_back(std::move(value));
    return statement;
}

} // namespace

// Doubling keeps a backtick from ending the quotes: a`b becomes `a``b`.
std::string quoted(std::string_view name) {
    // In double quotes, a name that no column has would be taken for a text without complaint.
    return '`' + text::replaced(name, "`", "``") + '`';
}

Sql select(std::string_view columns, std::string_view table, Sql condition, std::string_view extra) {
    Sql statement{std::string("select ").append(columns)};
    if (!table.empty())
        statement.text.append(" from ").append(quoted(table));
    statement = where(std::move(statement), std::move(condition));
    if (!extra.empty())
        statement.text.append(" ").append(extra);
    return statement;
}

Sql subselect(std::string_view columns, std::string_view table, Sql condition, std::string_view extra) {
    Sql statement = select(columns, table, std::move(condition), extra);
    statement.text = '(' + statement.text + ')';
    return statement;
}

Sql insert(std::string_view table, const Values& values) {
    // SQLite takes no empty column list, so a row with nothing set needs this form.
    if (values.empty())
        return {fmt::format("insert into {} default values", quoted(table))};
    Sql statement = listOf(values, "", ",");
    statement.text = fmt::format("insert into {} ({}) values ({})", quoted(table), statement.text,
                                 fmt::join(std::string(values.size(), '?'), ","));
    return statement;
}

Sql update(std::string_view table, const Values& values, Sql condition) {
    // The assignments' values must come first, since where() appends the condition's behind them,
    // as the marks stand in the text.
    Sql statement = listOf(values, "=?", ",");
    statement.text = fmt::format("update {} set {}", quoted(table), statement.text);
    return where(std::move(statement), std::move(condition));
}

Sql deleteFrom(std::string_view table, Sql condition) {
    return where({"delete from " + quoted(table)}, std::move(condition));
}

Sql AND(const Values& values) {
    return listOf(values, "=?", " AND ");
}

} // namespace mw::zm::SqlBuilder
