/// Fails the renames of one file, as a disk does that answers a rename with an I/O error.
#pragma once

#include <string>

namespace mw::test {

/// The first `count` renames of a file named `name`, in any folder, to any name, fail from now on with an
/// I/O error and leave both names as they were; every rename after them goes through. At most one lives at
/// a time; the program that uses it takes the system's rename() over for its whole life, and passes it on
/// unchanged while none lives. It is a file apart from FailingReads, whose tests the soak runs too, since the
/// soak's own file layer takes rename() over.
class FailingRenames {
public:
    FailingRenames(std::string name, int count);
    FailingRenames(const FailingRenames&) = delete;
    FailingRenames& operator=(const FailingRenames&) = delete;
    ~FailingRenames();

    /// How many renames have failed so far.
    [[nodiscard]] int failed() const;
};

} // namespace mw::test
