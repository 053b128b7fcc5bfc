/// Runs the steps of the start-up, each into the part of the assembly that it makes.
#pragma once

#include "base/Error.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mw {
class Engine;
}

namespace mw::zm {
class CoreLayer;
}

namespace mw::app {

/// What a step that makes nothing leaves in the assembly: it holds the step's place among the parts, so that
/// the order of the members is the order of the steps.
struct Ran {};

/// The step that builds a part from these arguments and does nothing else.
template <class Part>
inline constexpr auto build =
    [](auto&&... args) -> Part { return Part(std::forward<decltype(args)>(args)...); };

/// A step is a function that takes the parts that it builds on and returns the part that it makes, by value;
/// such a part is built in its place in the assembly, and needs no copy or move.
class StartUp {
public:
    explicit StartUp(Engine& engine) : engine_(engine) {}
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    /// What a step of this kind leaves in the assembly.
    template <class Step, class... Args>
    using Made = std::conditional_t<std::is_void_v<std::invoke_result_t<Step, Args...>>, Ran,
                                    std::invoke_result_t<Step, Args...>>;

    /// A step that the game can't do without. Its failure ends the start, with an `Error` that names the
    /// step.
    template <class Step, class... Args>
    Made<Step, Args...> essential(std::string_view name, Step&& step, Args&&... args) {
        try {
            return run(std::forward<Step>(step), std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            throw Error(failed(name, error));
        }
    }

    /// A step that the game goes on without: its failure is reported, and its part is left empty. So what
    /// such a step makes is something that may be missing, such as a `std::unique_ptr`, or nothing.
    template <class Step, class... Args>
    Made<Step, Args...> optional(std::string_view name, Step&& step, Args&&... args) {
        static_assert(std::is_default_constructible_v<Made<Step, Args...>>,
                      "an optional part may be missing");
        try {
            return run(std::forward<Step>(step), std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            skipped(name, error);
            return {};
        }
    }

    /// The nodes on the stage and the loaded modules refer to the parts of every step. After this, a step
    /// that fails takes them down before the parts already made go, as the assembly's destructor does.
    [[nodiscard]] Ran releasesFirstOnFailure(zm::CoreLayer& core) {
        core_ = &core;
        return {};
    }

private:
    template <class Step, class... Args>
    static Made<Step, Args...> run(Step&& step, Args&&... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Step, Args...>>) {
            std::invoke(std::forward<Step>(step), std::forward<Args>(args)...);
            return Ran{};
        } else {
            return std::invoke(std::forward<Step>(step), std::forward<Args>(args)...);
        }
    }

    /// Releases what refers to the parts, and returns the message of the failure.
    [[nodiscard]] std::string failed(std::string_view name, const std::exception& error);
    void skipped(std::string_view name, const std::exception& error);

    Engine& engine_;
    zm::CoreLayer* core_ = nullptr;
};

} // namespace mw::app
