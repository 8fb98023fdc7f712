// Converts the animations of a glTF file. Internal to the importer.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/resources/gltf/GltfDocument.h"

namespace OstrelKethra::Platform {

class Node;

// `nodes` holds the imported node for each of the file's, or null. Spline keys are joined by straight lines.
AnimationClipPtr ReadGltfClip(const GltfDocument& document, const tinygltf::Animation& animation,
                              const std::vector<Node*>& nodes);

}  // namespace OstrelKethra::Platform
