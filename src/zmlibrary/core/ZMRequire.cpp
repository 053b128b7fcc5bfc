/*
 * Finds modules by dotted path, loads them at first use and remembers the answer for each path as
 * it was asked for. A request goes from the cache to resolve, which tries candidate paths in
 * order; loadOrReport turns a failure into a report and an empty answer, and load runs a loader at
 * most once. The order in which loads finish is kept, because unloading reverses it.
 */
#include "zmlibrary/core/ZMRequire.h"

#include "base/Console.h"
#include "base/Text.h"
#include "zmlibrary/core/util/ZMString.h"

#include <fmt/core.h>

namespace mw::zm {
namespace {

constexpr std::string_view kSupersededFolder = "zmlibrary.old.";

struct Request {
    std::string folder; ///< Empty, or ends in a dot.
    std::string name;
    std::string version;
};

// "screens.ZMFB-v2" gives the folder "screens.", the name "ZMFB" and the version "v2". The version
// starts after the first dash, so "A-1-2" has version "1-2".
Request splitRequest(std::string_view path) {
    std::vector<std::string> pieces = stringSplit(path, '.');
    if (pieces.empty())
        return {};
    // The emptied last piece stays in the list, so that the join ends the folder in a dot.
    const std::string last = std::exchange(pieces.back(), "");
    const std::size_t dash = last.find('-');
    return {.folder = text::join(pieces, "."),
            .name = last.substr(0, dash),
            .version = dash == std::string::npos ? "" : last.substr(dash + 1)};
}

} // namespace

std::vector<std::string> stringSplit(std::string_view text, char separator) {
    return ZMString::split(text, {&separator, 1});
}

ZMRequire::ZMRequire(Console& console, Diagnostics& diagnostics, Redirects redirects)
    : console_(console), diagnostics_(diagnostics), redirects_(std::move(redirects)) {
    // Leaves a redirect for "scenes" that the caller passed in as it is.
    redirects_.try_emplace("scenes", "zmlibrary.ExternalLibraries.scenes");
}

ZMRequire::~ZMRequire() {
    unloadAll();
}

void ZMRequire::unloadAll() {
    // The caches go first, so that the list holds the registry's last references to loaded
    // modules. A module that loaded another during its own load stands after it and is thus
    // released before it.
    results_.clear();
    modules_.clear();
    while (!loaded_.empty())
        loaded_.pop_back();
}

void ZMRequire::add(std::string_view path, std::function<std::any()> load) {
    modules_[std::string(path)] = std::make_shared<Module>(Module{std::move(load)});
    // A remembered answer may come from the replaced module, or from a fallback that the new path
    // now precedes.
    results_.clear();
}

std::any ZMRequire::request(std::string_view path) {
    if (const auto known = results_.find(path); known != results_.end())
        return known->second;
    std::any module = resolve(path);
    // An empty answer isn't kept, so the next request resolves the path again.
    if (module.has_value())
        results_.emplace(path, module);
    return module;
}

std::any ZMRequire::resolve(std::string_view path) {
    const Request request = splitRequest(path);
    if (request.version.empty()) {
        // A target without a folder stays in the folder of the request: "screens.A" redirected to
        // "B" becomes "screens.B". If the target fails, the original path isn't tried.
        if (const auto redirect = redirects_.find(request.name); redirect != redirects_.end()) {
            const Request target = splitRequest(redirect->second);
            return loadOrReport((target.folder.empty() ? request.folder : target.folder) + target.name);
        }
    } else if (auto superseded =
                   load(fmt::format("{}{}-{}", kSupersededFolder, request.name, request.version))) {
        // This attempt ignores the requested folder, and its failure goes unreported because the
        // search continues below.
        return *superseded;
    }

    const std::string unversioned = request.folder + request.name;
    // Without a version both paths are equal, and trying twice would report one failure twice.
    if (path != unversioned)
        if (std::any module = loadOrReport(path); module.has_value())
            return module;
    return loadOrReport(unversioned);
}

std::any ZMRequire::loadOrReport(std::string_view path) {
    // A path that nobody provided is no error here, as resolve may have another candidate.
    if (!isProvided(path))
        return {};
    const Result<std::any> module = load(path);
    if (module)
        return *module;

    const std::string report =
        fmt::format("ZMRequire: require for '{}' failed with message: {}", path, module.error());
    if (diagnostics_.onError.empty())
        console_.print(report);
    else
        diagnostics_.reportError(report);
    return {};
}

Result<std::any> ZMRequire::load(std::string_view path) {
    const auto found = modules_.find(path);
    if (found == modules_.end())
        return Failure{fmt::format("module '{}' not found", path)};

    // The loader may provide this same path anew; the local reference keeps the running module
    // alive when its map entry is replaced.
    const std::shared_ptr<Module> module = found->second;
    if (module->value.has_value())
        return module->value;

    // Set before the loader runs, so a loader that leads back to its own path ends here instead of
    // recursing. A load that threw isn't retried either.
    if (std::exchange(module->attempted, true)) {
        if (module->firstFailure.empty())
            module->firstFailure = fmt::format("loop or previous error loading module '{}'", path);
        return Failure{"(loop or previous error) " + module->firstFailure};
    }
    try {
        module->value = module->load();
    } catch (const std::exception& error) {
        // Keeps an earlier loop message, which is nearer to the cause than the error that followed
        // from it.
        if (module->firstFailure.empty())
            module->firstFailure = error.what();
        return Failure{error.what()};
    }
    loaded_.push_back(module);
    return module->value;
}

} // namespace mw::zm
