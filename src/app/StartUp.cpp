/*
 * Holds the parts of the start-up that need no templates: taking down what was made, refusing
 * repeated step names and wording failures.
 */
#include "app/StartUp.h"

#include "engine/Engine.h"
#include "zmlibrary/core/CoreLayer.h"

#include <fmt/core.h>

namespace mw::app {
namespace {

std::string describe(std::string_view name, const std::exception& error) {
    return fmt::format("The start-up step '{}' failed: {}", name, error.what());
}

} // namespace

StartUp::~StartUp() {
    // A vector doesn't promise to destroy its elements from the back, so they are popped one by
    // one.
    while (!parts_.empty())
        parts_.pop_back();
}

void StartUp::named(std::string_view name) {
    if (names_.emplace(name).second)
        return;
    // `essential` and `optional` call this outside their try blocks, so `failed` won't run for
    // this error and the release has to happen here.
    if (core_)
        core_->releaseDependents();
    throw Error(fmt::format("The start-up has two steps named '{}'", name));
}

std::string StartUp::failed(std::string_view name, const std::exception& error) {
    if (core_)
        core_->releaseDependents();
    return describe(name, error);
}

void StartUp::skipped(std::string_view name, const std::exception& error) {
    engine_.diagnostics().reportError(describe(name, error));
}

} // namespace mw::app
