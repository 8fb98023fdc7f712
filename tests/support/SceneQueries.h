// Finding out what a view has put into the scene.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace OstrelKethra::Testing {

// The nodes of that name below `root` that are switched on.
inline std::vector<Platform::Node*> ShownNodes(Platform::Node& root, std::string_view name) {
    std::vector<Platform::Node*> shown;
    root.ForEachNode([&](Platform::Node& node) {
        if (node.ActiveInHierarchy() && node.Name() == name) shown.push_back(&node);
    });
    return shown;
}

}  // namespace OstrelKethra::Testing
