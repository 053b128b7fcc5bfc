/*
 * Puts the services layer on top of the monetisation layer, so that a test gets the whole library
 * from one object.
 */
#pragma once

#include "support/monetisation/TestMonetisation.h"
#include "zmlibrary/services/ServicesLayer.h"

namespace mw::test {

/// A test engine with the whole library on it.
class TestLibrary : public TestMonetisation {
public:
    explicit TestLibrary(const TestFolders& folders, zm::ServicesConfig services = {},
                         zm::MonetisationConfig monetisation = {}, const LibrarySetup& setup = {})
        : TestMonetisation(folders, std::move(monetisation), setup),
          services_(TestMonetisation::services(), std::move(services)) {}
    // The body runs while `services_` still exists, as members are destroyed after it.
    ~TestLibrary() { releaseDependents(); }

    // Hides the base's services(), which the constructor therefore names in full.
    [[nodiscard]] const zm::LibraryServices& services() const { return services_.services(); }

private:
    zm::ServicesLayer services_;
};

} // namespace mw::test
