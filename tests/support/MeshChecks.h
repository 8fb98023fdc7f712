// Geometric checks for meshes built in code.
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Testing {

// Splits the mesh into surfaces that hang together by their edges, and fails when a closed one is inside out or is
// not wound the same way all over. Open surfaces, such as cards and sheets, have no inside and pass.
::testing::AssertionResult SolidsFaceOutwards(const Platform::MeshData& mesh);

int TrianglesInSlot(const Platform::MeshData& mesh, int slot);
Platform::Bounds BoundsOfSlot(const Platform::MeshData& mesh, int slot);

// The world box round the vertices of everything that is switched on below a node.
Platform::Bounds DrawnBounds(const Platform::Node& root);

::testing::AssertionResult Near(Platform::Vector3 actual, Platform::Vector3 expected, float tolerance = 1e-4f);

}  // namespace OstrelKethra::Testing
