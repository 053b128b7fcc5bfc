/// A locale in the environment that reads UTF-8.
#pragma once

#include <optional>
#include <string>

namespace mw {

/// While it lives, whatever takes its locale from the environment, as `setlocale(LC_ALL, "")` does, gets one
/// whose characters are UTF-8: the environment's own where it is, else one that the C library always has.
/// Under a locale that isn't installed, or one of another charset, text in UTF-8 is otherwise cut short at
/// its first letter beyond ASCII. The program's own locale is left as it was.
class Utf8Environment {
public:
    Utf8Environment();
    ~Utf8Environment();
    Utf8Environment(const Utf8Environment&) = delete;
    Utf8Environment& operator=(const Utf8Environment&) = delete;

    /// The locale that it named, if the environment's own wasn't UTF-8.
    [[nodiscard]] const std::optional<std::string>& named() const { return named_; }

private:
    std::optional<std::string> named_;
    /// The value of LC_ALL that it replaced, if there was one.
    std::optional<std::string> replaced_;
};

} // namespace mw
