/// Statement texts. Every name is quoted and every value is bound, so neither can change what a statement
/// does.
#pragma once

#include "zmlibrary/storage/sql/SqlValue.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mw::zm {

/// A statement or a part of one, with the values of its "?" placeholders: `{"day > ?", {3}}`.
/// The text is the programmer's; whatever comes from outside goes into the values.
struct Sql {
    std::string text{};
    std::vector<SqlValue> values{};
};

namespace SqlBuilder {

/// By column name.
using Values = std::map<std::string_view, SqlValue>;

[[nodiscard]] std::string quoted(std::string_view name);

/// `columns` and `extra` (ordering, limits) are SQL as they stand. An empty part is left out.
[[nodiscard]] Sql select(std::string_view columns, std::string_view table = {}, Sql condition = {},
                         std::string_view extra = {});
[[nodiscard]] Sql subselect(std::string_view columns, std::string_view table = {}, Sql condition = {},
                            std::string_view extra = {});
[[nodiscard]] Sql insert(std::string_view table, const Values& values);
[[nodiscard]] Sql update(std::string_view table, const Values& values, Sql condition = {});
[[nodiscard]] Sql deleteFrom(std::string_view table, Sql condition = {});

/// The condition that every column equals its value. Nothing equals NULL.
[[nodiscard]] Sql AND(const Values& values);

} // namespace SqlBuilder
} // namespace mw::zm
