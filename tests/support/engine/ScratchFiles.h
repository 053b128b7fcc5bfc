/// The game's four folders, empty and private to one test.
#pragma once

#include "engine/system/Files.h"
#include "support/base/Folders.h"

namespace mw::test {

struct ScratchFiles {
    ScratchFolder resources;
    ScratchFolder documents;
    ScratchFolder temporary;
    Files files{{.resources = resources.path(),
                 .documents = documents.path(),
                 .temporary = temporary.path(),
                 .caches = temporary.path() / "caches"}};
};

} // namespace mw::test
