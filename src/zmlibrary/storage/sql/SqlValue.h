/// The forms in which values are stored in a database, and how they come back.
#pragma once

#include "base/JsonFwd.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mw::zm {

/// Stands for SQL NULL.
inline constexpr struct NullValue {
} nullValue;

/// An optional column with a third state. While it is unset it is left out of statements, so an insert takes
/// the column's default and an update keeps what is there; assign `nullValue` to store NULL.
template <class T>
class Field : public std::optional<T> {
public:
    using std::optional<T>::optional;
    Field(std::optional<T> value) : std::optional<T>(std::move(value)) {}
    Field(NullValue) : null_(true) {}

    [[nodiscard]] bool isUnset() const { return !this->has_value() && !null_; }

private:
    bool null_ = false;
};

/// A value on its way into or out of a database. Booleans are the texts "true" and "false", documents are
/// their JSON text, and fractions keep 14 significant digits.
class SqlValue {
public:
    using Stored = std::variant<std::monostate, std::int64_t, double, std::string>;

    SqlValue(NullValue = {}) {}
    SqlValue(std::same_as<bool> auto flag) : stored_(flag ? "true" : "false") {}
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) SqlValue(Whole number)
        : stored_(static_cast<std::int64_t>(number)) {}
    SqlValue(double number) : stored_(number) {}
    SqlValue(const char* text) : stored_(text) {}
    SqlValue(std::string_view text) : stored_(std::string(text)) {}
    SqlValue(std::string text) : stored_(std::move(text)) {}
    SqlValue(const std::same_as<Json> auto& document) : stored_(encode(document)) {}
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

    [[nodiscard]] const Stored& stored() const { return stored_; }
    [[nodiscard]] bool isNull() const { return stored_.index() == 0; }

    /// Each is false, and leaves `target` alone, when the value is of another kind.
    [[nodiscard]] bool readInto(int& target) const;
    [[nodiscard]] bool readInto(std::int64_t& target) const;
    [[nodiscard]] bool readInto(double& target) const;
    /// Any text but "true", in any letter case, is false.
    [[nodiscard]] bool readInto(bool& target) const;
    [[nodiscard]] bool readInto(std::string& target) const;
    [[nodiscard]] bool readInto(Json& target) const;
    template <class T>
    [[nodiscard]] bool readInto(std::optional<T>& target) const {
        T value{};
        if (!readInto(value))
            return false;
        target.emplace(std::move(value));
        return true;
    }

    /// Nothing for NULL and for a value of another kind.
    template <class T>
    [[nodiscard]] std::optional<T> as() const {
        std::optional<T> value;
        return readInto(value) ? value : std::nullopt;
    }

private:
    static Stored encode(const Json& document);

    Stored stored_;
};

} // namespace mw::zm
