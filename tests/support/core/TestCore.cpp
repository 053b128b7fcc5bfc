/*
 * Listens for errors before it builds the core, so that what goes wrong while the build settings
 * are read is also collected. This rests on the order in which the members are declared.
 */
#include "support/core/TestCore.h"

namespace mw::test {

TestCore::TestCore(const TestFolders& folders, const Options& options, zm::ZMConfig config)
    : TestEngine(folders, options),
      reporting_(engine().diagnostics().onError.connect(
          [this](std::string_view description, bool) { errorHits.emplace_back(description); })),
      core_(engine(), zm::ZMBuildSettingsInfo::read(engine().files(), engine().diagnostics()),
            std::move(config)) {}

} // namespace mw::test
