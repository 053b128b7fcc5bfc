#pragma once

#include "support/engine/TestEngine.h"

#include <gtest/gtest.h>

namespace mw::test {

/// A bare engine whose screen is 320 by 480 units, at two pixels each.
class EngineTest : public testing::Test {
protected:
    TestFolders folders;
    TestEngine device{folders, {.device = {.pixels = {640, 960}}}};
    Engine& engine = device.engine();
    Group& stage = engine.stage();
};

} // namespace mw::test
