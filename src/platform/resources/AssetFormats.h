// The kinds of file that the assets folder may hold. Internal to the resources.
#pragma once

#include <filesystem>
#include <span>

#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {

struct ModelAsset {
    Owned<Node> Root;

    // When `build` throws, what it had built is destroyed.
    static std::shared_ptr<ModelAsset> Build(std::string name, const std::function<void(Node*)>& build);
};

struct AssetFormat {
    Resources::Detail::TypeKey Type;
    std::string_view Extension;
    // Throws when the file is unreadable or malformed.
    std::shared_ptr<const void> (*Load)(const std::filesystem::path& path);
};

std::span<const AssetFormat> AssetFormats();

}  // namespace OstrelKethra::Platform
