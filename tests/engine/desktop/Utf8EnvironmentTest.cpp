#include "engine/desktop/Utf8Environment.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <optional>

namespace mw {
namespace {

constexpr std::array<const char*, 3> kVariables{"LC_ALL", "LC_CTYPE", "LANG"};

/// Sets the locale's variables as given, and puts them back as they were.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : kVariables) {
            if (const char* const value = std::getenv(name))
                before_[name] = value;
            unsetenv(name);
        }
        for (const auto& [name, value] : values)
            setenv(name.c_str(), value.c_str(), 1);
    }
    ~Environment() {
        for (const char* name : kVariables) {
            const auto value = before_.find(name);
            if (value != before_.end())
                setenv(name, value->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::map<std::string, std::string> before_;
};

/// How many wide characters the words come to under the locale that the environment names, as a program that
/// draws them would take it; nothing where it stops short of their end.
std::optional<std::size_t> readUnderTheEnvironment(const char* words) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    std::mbstate_t state{};
    const char* rest = words;
    const std::size_t read = std::mbsrtowcs(nullptr, &rest, 0, &state);
    std::setlocale(LC_ALL, before.c_str());
    if (read == static_cast<std::size_t>(-1))
        return std::nullopt;
    return read;
}

std::optional<std::string> variable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(Utf8Environment, LetsTheEnvironmentReadUtf8AndPutsItBackAsItWas) {
    const char* const words = "O jogo não consegue gravar, contra gravação";
    const std::size_t letters = std::string_view(words).size() - 3;
    struct Case {
        std::map<std::string, std::string> values;
        /// Whether the environment reads UTF-8 of itself.
        bool utf8;
    };
    const Case cases[] = {
        // Not installed here, or if it is, UTF-8.
        {{{"LANG", "pt_BR.UTF-8"}}, false},
        {{{"LANG", "C"}}, false},
        {{{"LC_ALL", "POSIX"}, {"LANG", "C.UTF-8"}}, false},
        {{{"LANG", "C.UTF-8"}}, true},
    };
    for (const auto& [values, utf8] : cases) {
        SCOPED_TRACE(testing::PrintToString(values));
        const Environment environment(values);
        if (!utf8 && readUnderTheEnvironment(words) == letters)
            continue;
        {
            const Utf8Environment reading;
            EXPECT_EQ(readUnderTheEnvironment(words), letters);
            EXPECT_EQ(reading.named().has_value(), !utf8);
        }
        for (const char* name : kVariables) {
            const auto given = values.find(name);
            EXPECT_EQ(variable(name), given == values.end() ? std::nullopt : std::optional(given->second))
                << name;
        }
        if (!utf8) {
            EXPECT_NE(readUnderTheEnvironment(words), letters);
        }
    }
}

} // namespace
} // namespace mw
