// A fixture whose client has just been welcomed to an empty island.
#pragma once

#include <gtest/gtest.h>

#include "support/ScriptedServer.h"

namespace OstrelKethra::Shared {

struct InWorld : testing::Test, ScriptedServer {
    using ScriptedServer::Run;

    void SetUp() override { Welcome(); }

    Vec3 Ground(float x, float z) const { return {x, Client.Field->Sample(x, z), z}; }
};

}  // namespace OstrelKethra::Shared
