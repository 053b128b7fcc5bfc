#pragma once

#include "support/analytics/TestAnalytics.h"
#include "zmlibrary/monetisation/MonetisationLayer.h"

namespace mw::test {

/// A test engine with the library up to its ads and its shop.
class TestMonetisation : public TestAnalytics {
public:
    explicit TestMonetisation(const TestFolders& folders, zm::MonetisationConfig monetisation = {},
                              const LibrarySetup& setup = {})
        : TestAnalytics(folders, setup), monetisation_(TestAnalytics::services(), std::move(monetisation)) {}
    ~TestMonetisation() { releaseDependents(); }

    [[nodiscard]] const zm::MonetisationServices& services() const { return monetisation_.services(); }

private:
    zm::MonetisationLayer monetisation_;
};

} // namespace mw::test
