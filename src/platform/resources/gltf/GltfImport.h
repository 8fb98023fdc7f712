// Turns a glTF 2.0 file, text or binary, into nodes with renderers.
//
// Nodes whose names end in "_LOD0", "_LOD1" and so on become the levels of a `LodGroup` on the root. Clips go
// to a `ClipPlayer` on the root, and a humanoid skeleton gets an `Animator` there. The x axis is flipped on the way in,
// since glTF is right-handed; +z stays forward.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace OstrelKethra::Platform {

class Node;

// `folder` holds the buffers and pictures that the file refers to. Throws for a malformed file.
void ImportGltf(std::span<const std::uint8_t> file, const std::string& folder, Node& root);

}  // namespace OstrelKethra::Platform
