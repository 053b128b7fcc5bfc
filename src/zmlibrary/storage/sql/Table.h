/// Rows of a database table as plain structs.
///
///     struct SavedEntry : Persistent {
///         int id = 0;
///         bool seen = false;
///         std::optional<int> optionOrder;
///
///         static constexpr std::string_view kTable = "savedentry";
///         static constexpr std::tuple kColumns{Column{"id", &SavedEntry::id},
///                                              Column{"seen", &SavedEntry::seen},
///                                              Column{"option_order", &SavedEntry::optionOrder}};
///     };
///
/// The first column is the key, a whole number or a text; a new row with the key 0 is given the next free
/// one. A member is an int, int64_t, double, bool, string or Json, and keeps its initial value where the
/// column is NULL. Wrap it in `std::optional` to have "empty" mean NULL both ways, or in `Field` to leave it
/// unwritten.
///
/// Links are foreign keys: `flags.find(entry.flagId)` follows one to its row, and
/// `options.findBy(&Option::entryId, entry.id)` gives the rows that point back.
#pragma once

#include "zmlibrary/storage/sql/Database.h"

#include <tuple>
#include <type_traits>

namespace mw::zm {

/// The base of every row struct.
struct Persistent {
    /// The row came from the table or has been saved to it, so saving it is an update.
    bool stored = false;
};

template <class Row, class Value>
struct Column {
    std::string_view name;
    Value Row::*member;
};

template <class Row, class Value>
Column(const char*, Value Row::*) -> Column<Row, Value>;

/// Finders give rows in ascending key and cache none. One that fails finds nothing; the database reports the
/// failure and fails the running transaction, so that it is never taken for a missing row and acted on.
template <class Row>
class Table {
public:
    explicit Table(Database& database) : database_(&database) {}

    [[nodiscard]] Database& database() const { return *database_; }

    [[nodiscard]] std::vector<Row> all() const { return where({}); }

    /// By key; an empty optional finds nothing.
    [[nodiscard]] std::optional<Row> find(const SqlValue& key) const { return findFirstBy(kKey.member, key); }

    template <class Value>
    [[nodiscard]] std::vector<Row> findBy(Value Row::*member, const SqlValue& value) const {
        return where(equals(member, value));
    }

    template <class Value>
    [[nodiscard]] std::optional<Row> findFirstBy(Value Row::*member, const SqlValue& value) const {
        return first(equals(member, value));
    }

    /// `where({"day > ? and season_id = ?", {3, season.id}})`.
    [[nodiscard]] std::vector<Row> where(Sql condition) const { return orNone(select(std::move(condition))); }
    [[nodiscard]] std::optional<Row> first(Sql condition = {}) const {
        return one(std::move(condition), " limit 1");
    }
    [[nodiscard]] std::optional<Row> last(Sql condition = {}) const {
        return one(std::move(condition), " desc limit 1");
    }

    /// Any select statement, in its own order. Columns are matched by name and unknown ones ignored.
    [[nodiscard]] std::vector<Row> findBySql(const Sql& statement) const { return orNone(rowsOf(statement)); }

    /// Like where(), for a caller that has to tell a failure from an empty answer.
    [[nodiscard]] Result<std::vector<Row>> select(Sql condition = {}) const {
        return rowsOf(ordered(std::move(condition), ""));
    }

    [[nodiscard]] int getNumberOfRow(Sql condition = {}) const {
        const auto rows =
            database_->nrows(SqlBuilder::select("COUNT(*) AS count", Row::kTable, std::move(condition)));
        return rows.empty() ? 0 : rows.front().at("count").template as<int>().value_or(0);
    }

    /// Inserts or updates. After a failure the row is as it was.
    Status save(Row& row) {
        if (row.stored)
            return database_->execute(SqlBuilder::update(Row::kTable, valuesOf(row), isRow(row)));

        SqlBuilder::Values values = valuesOf(row);
        if (kHasNumberKey && values.at(kKey.name).template as<std::int64_t>() == 0)
            values.erase(kKey.name);
        if (Status inserted = database_->execute(SqlBuilder::insert(Row::kTable, values)); !inserted)
            return inserted;
        if constexpr (kHasNumberKey)
            row.*kKey.member = static_cast<Key>(database_->lastInsertRowId());
        row.stored = true;
        return {};
    }

    /// Saves a row together with the rows that belong to it, which are given its key even when it is new.
    /// After a failure nothing has changed, in the database or in memory.
    template <class Child, class ForeignKey>
    Status save(Row& row, ForeignKey Child::*link, std::vector<Child>& children) {
        Row parent = row;
        std::vector<Child> linked = children;
        Transaction transaction(*database_);
        save(parent, transaction);
        for (Child& child : linked) {
            child.*link = parent.*kKey.member;
            Table<Child>(*database_).save(child, transaction);
        }
        Status status = transaction.commit();
        if (status) {
            row = std::move(parent);
            children = std::move(linked);
        }
        return status;
    }

    /// Inserts, and gives the row back with its key.
    Result<Row> create(Row row) {
        row.stored = false;
        if (const Status saved = save(row); !saved)
            return saved.failure();
        return row;
    }

    /// The row in memory stays marked as stored, so saving it again brings nothing back.
    Status remove(const Row& row) { return removeWhere(isRow(row)); }
    Status removeWhere(Sql condition) {
        return database_->execute(SqlBuilder::deleteFrom(Row::kTable, std::move(condition)));
    }

    /// As steps of a transaction, whose commit tells how they went.
    void save(Row& row, Transaction& transaction) { transaction.require(save(row)); }
    Row create(Row row, Transaction& transaction) {
        row.stored = false;
        save(row, transaction);
        return row;
    }
    void remove(const Row& row, Transaction& transaction) { transaction.require(remove(row)); }
    void removeWhere(Sql condition, Transaction& transaction) {
        transaction.require(removeWhere(std::move(condition)));
    }

    /// The condition that a member's column equals `value`.
    template <class Value>
    [[nodiscard]] static Sql equals(Value Row::*member, const SqlValue& value) {
        return SqlBuilder::AND({{nameOf(member), value}});
    }

private:
    static constexpr auto kKey = std::get<0>(Row::kColumns);
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*kKey.member)>;
    static constexpr bool kHasNumberKey = std::is_integral_v<Key>;
    static_assert(kHasNumberKey || std::is_same_v<Key, std::string>, "the first column is the key");

    static void forEachColumn(const auto& visit) {
        std::apply([&](const auto&... column) { (visit(column), ...); }, Row::kColumns);
    }

    template <class Value>
    static std::string_view nameOf(Value Row::*member) {
        std::string_view name;
        forEachColumn([&](const auto& column) {
            if constexpr (std::is_same_v<decltype(column.member), Value Row::*>)
                name = column.member == member ? column.name : name;
        });
        if (name.empty())
            throw Error("ERROR : Table : " + std::string(Row::kTable) + " - the member is not a column");
        return name;
    }

    static SqlBuilder::Values valuesOf(const Row& row) {
        SqlBuilder::Values values;
        forEachColumn([&](const auto& column) {
            const auto& value = row.*column.member;
            if constexpr (requires { value.isUnset(); })
                if (value.isUnset())
                    return;
            values.emplace(column.name, SqlValue(value));
        });
        return values;
    }

    static Status fill(Row& row, const Database::Record& record) {
        Status status;
        forEachColumn([&](const auto& column) {
            const SqlValue* value = record.find(column.name);
            if (value && !value->isNull() && !value->readInto(row.*column.member))
                status = Failure{std::string(Row::kTable)
                                     .append(".")
                                     .append(column.name)
                                     .append(" holds a value of the wrong type")};
        });
        row.stored = true;
        return status;
    }

    static Sql isRow(const Row& row) { return equals(kKey.member, row.*kKey.member); }

    static Sql ordered(Sql condition, std::string_view rest) {
        return SqlBuilder::select("*", Row::kTable, std::move(condition),
                                  ("order by " + SqlBuilder::quoted(kKey.name)).append(rest));
    }

    static std::vector<Row> orNone(Result<std::vector<Row>> rows) {
        return rows ? *std::move(rows) : std::vector<Row>();
    }

    std::optional<Row> one(Sql condition, std::string_view rest) const {
        std::vector<Row> rows = findBySql(ordered(std::move(condition), rest));
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    Result<std::vector<Row>> rowsOf(const Sql& statement) const {
        std::vector<Row> rows;
        const Status status = database_->query(
            statement, [&](const auto& record) { return fill(rows.emplace_back(), record); });
        if (!status)
            return status.failure();
        return rows;
    }

    Database* database_;
};

} // namespace mw::zm
