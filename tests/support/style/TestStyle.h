#pragma once

#include "support/stage/TestStage.h"
#include "zmlibrary/style/StyleLayer.h"

namespace mw::test {

/// A test engine with the library up to its styles. It takes the arguments of `TestStage`.
class TestStyle : public TestStage {
public:
    using TestStage::TestStage;
    ~TestStyle() { releaseDependents(); }

    [[nodiscard]] const zm::StyleServices& services() const { return style_.services(); }

private:
    zm::StyleLayer style_{TestStage::services()};
};

} // namespace mw::test
