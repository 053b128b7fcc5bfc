#pragma once

#include "support/core/TestCore.h"

#include <gmock/gmock.h>

namespace mw::zm {

class CoreTest : public testing::Test {
protected:
    /// A callback that writes `what` into the log.
    std::function<void()> note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }
    /// The log since the last call, as one line.
    std::string takeLog() {
        std::string line;
        for (const std::string& entry : std::exchange(log, {}))
            line += (line.empty() ? "" : " ") + entry;
        return line;
    }

    std::vector<std::string> log;
    test::TestFolders folders;
    test::TestCore device{folders};
    const CoreServices& services = device.services();
};

} // namespace mw::zm
