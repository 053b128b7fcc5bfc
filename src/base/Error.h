/// The two ways in which things go wrong: a programmer's error throws `Error`, and a failure of the outside
/// world is a `Result` that the caller has to look at.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace mw {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Why something could not be done, in words fit for the console.
struct Failure {
    std::string message;
};

/// A value or a failure. Reading the value of a failure throws `Error` with its message.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::in_place, std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    [[nodiscard]] bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const Failure& failure() const { return failure_; }
    [[nodiscard]] const std::string& error() const { return failure_.message; }

    T& operator*() & { return check(), *value_; }
    const T& operator*() const& { return check(), *value_; }
    T operator*() && { return check(), std::move(*value_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    [[nodiscard]] T valueOr(T fallback) const { return ok() ? *value_ : std::move(fallback); }

private:
    void check() const {
        if (!ok())
            throw Error(failure_.message);
    }

    std::optional<T> value_;
    Failure failure_;
};

/// The outcome of an operation that yields no value; `{}` is success.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failure_(std::move(failure)), ok_(false) {}

    [[nodiscard]] bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    [[nodiscard]] const Failure& failure() const { return failure_; }
    [[nodiscard]] const std::string& error() const { return failure_.message; }

private:
    Failure failure_;
    bool ok_ = true;
};

} // namespace mw
