/// Runs the steps of the start-up, and keeps the parts that they make.
#pragma once

#include "base/Error.h"

#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mw {
class Engine;
}

namespace mw::zm {
class CoreLayer;
}

namespace mw::app {

/// The step that builds a part from these arguments and does nothing else.
template <class Part>
// NOLINTNEXTLINE(readability-identifier-naming): a step, named as the functions that it stands among
inline constexpr auto build =
    [](auto&&... args) -> Part { return Part(std::forward<decltype(args)>(args)...); };

/// A step is a function that takes the parts that it builds on and returns the part that it makes, by value,
/// or nothing. The start-up is written as one function that runs its steps in order and names what each
/// made as a local reference, which is what the later steps are handed: so a step can only be handed a part
/// that an earlier one made, and the compiler holds the order.
///
/// The parts are kept here, each built in its place and never moved, so that they may refer to each other;
/// they go in the reverse order of their making, when the start-up goes or when the start fails.
class StartUp {
public:
    explicit StartUp(Engine& engine) : engine_(engine) {}
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;
    ~StartUp();

    /// What a step of this kind makes.
    template <class Step, class... Args>
    using Made = std::invoke_result_t<Step, Args...>;
    /// What the start-up hands on of it: the part, kept here, or nothing.
    template <class Step, class... Args>
    using Kept = std::add_lvalue_reference_t<Made<Step, Args...>>;

    /// A step that the game can't do without. Its failure ends the start, with an `Error` that names the
    /// step. Each step has a name of its own: a name given twice ends the start before the step runs.
    template <class Step, class... Args>
    Kept<Step, Args...> essential(std::string_view name, Step&& step, Args&&... args) {
        named(name);
        try {
            return run(std::forward<Step>(step), std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            throw Error(failed(name, error));
        }
    }

    /// A step that the game goes on without: its failure is reported, and its part is left empty. So what
    /// such a step makes is something that may be missing, such as a `std::unique_ptr`, or nothing.
    template <class Step, class... Args>
    Kept<Step, Args...> optional(std::string_view name, Step&& step, Args&&... args) {
        using Part = Made<Step, Args...>;
        static_assert(std::is_void_v<Part> || std::is_default_constructible_v<Part>,
                      "an optional part may be missing");
        named(name);
        try {
            return run(std::forward<Step>(step), std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            skipped(name, error);
            if constexpr (!std::is_void_v<Part>)
                return keep([] { return Part{}; });
        }
    }

    /// The nodes on the stage and the loaded modules refer to the parts of every step. After this, a step
    /// that fails takes them down before the parts already made go, as the assembly's destructor does.
    void releasesFirstOnFailure(zm::CoreLayer& core) { core_ = &core; }

private:
    struct Holder {
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        virtual ~Holder() = default;
    };

    template <class Made>
    struct Held final : Holder {
        template <class Make>
        Held(std::in_place_t /*from*/, Make&& make) : made(std::forward<Make>(make)()) {}
        Made made;
    };

    template <class Step, class... Args>
    Kept<Step, Args...> run(Step&& step, Args&&... args) {
        if constexpr (std::is_void_v<Made<Step, Args...>>)
            std::invoke(std::forward<Step>(step), std::forward<Args>(args)...);
        else
            return keep([&]() -> Made<Step, Args...> {
                return std::invoke(std::forward<Step>(step), std::forward<Args>(args)...);
            });
    }

    /// Builds what `make` returns in its place here.
    template <class Make>
    std::invoke_result_t<Make>& keep(Make&& make) {
        parts_.reserve(parts_.size() + 1);
        auto held =
            std::make_unique<Held<std::invoke_result_t<Make>>>(std::in_place, std::forward<Make>(make));
        auto& made = held->made;
        parts_.push_back(std::move(held));
        return made;
    }

    /// Ends the start when a step before had this name.
    void named(std::string_view name);
    /// Releases what refers to the parts, and returns the message of the failure.
    [[nodiscard]] std::string failed(std::string_view name, const std::exception& error);
    void skipped(std::string_view name, const std::exception& error);

    Engine& engine_;
    zm::CoreLayer* core_ = nullptr;
    std::vector<std::unique_ptr<Holder>> parts_;
    std::set<std::string, std::less<>> names_;
};

} // namespace mw::app
