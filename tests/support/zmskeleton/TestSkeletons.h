#pragma once

#include "support/style/TestStyle.h"
#include "zmlibrary/zmskeleton/SkeletonServices.h"

namespace mw::test {

/// A test engine with the library up to its skeletons. It takes the arguments of `TestStage`.
class TestSkeletons : public TestStyle {
public:
    using TestStyle::TestStyle;
    ~TestSkeletons() { releaseDependents(); }

    [[nodiscard]] const zm::SkeletonServices& services() const { return skeletons_.services(); }

private:
    zm::SkeletonLayer skeletons_{TestStyle::services()};
};

} // namespace mw::test
