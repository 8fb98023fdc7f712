// Things loaded by name, such as "Audio/step_grass_1". A file of that name in the assets folder wins; otherwise the
// generator that was registered for the name and type makes it. Each is made once and then shared. A missing resource
// is null, and a malformed file is logged and counts as missing. Main thread only.
//
//     type        files            otherwise
//     Texture     .png             Register<Texture>     (files named *_normal or *_mask hold data, not colour)
//     AudioClip   .wav             Register<AudioClip>
//     text        .txt, .json      RegisterText
//     model       .glb, .gltf      RegisterModel
//     any other   none             Register<ArtLibrary>("ArtLibrary", ...)
//
// Shaders keep a list of their own: `Load<Shader>` is `Shader::Find`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace OstrelKethra::Platform {

class Node;

namespace Resources {

namespace Detail {

// Identifies a type by the address of a variable, which works for incomplete types too.
using TypeKey = const void*;
template <typename T>
inline char TypeTag = 0;
template <typename T>
constexpr TypeKey KeyOf = &TypeTag<std::remove_const_t<T>>;

void Register(TypeKey type, std::string name, std::function<std::shared_ptr<const void>()> generate);
std::shared_ptr<const void> Load(TypeKey type, std::string_view name);
std::vector<std::string> List(TypeKey type, std::string_view folder);

}  // namespace Detail

// Registering a name again replaces it. A generator may load other resources, and may return null.
template <typename T>
void Register(std::string name, std::function<std::shared_ptr<T>()> generate) {
    Detail::Register(Detail::KeyOf<T>, std::move(name), std::move(generate));
}

template <typename T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(std::const_pointer_cast<void>(Detail::Load(Detail::KeyOf<T>, name)));
}

// The full names of the resources of that type in a folder and below it, sorted.
template <typename T>
std::vector<std::string> List(std::string_view folder) {
    return Detail::List(Detail::KeyOf<T>, folder);
}

template <typename T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> loaded;
    for (const std::string& name : List<T>(folder)) {
        if (auto resource = Load<T>(name)) loaded.push_back(std::move(resource));
    }
    return loaded;
}

void RegisterText(std::string name, std::function<std::string()> generate);
std::shared_ptr<const std::string> LoadText(std::string_view name);

// `build` fills an empty template root that is named after the last part of the resource's name.
void RegisterModel(std::string name, std::function<void(Node* root)> build);
// An inactive template: read it, or `Clone` it into the scene.
Node* LoadModel(std::string_view name);

// "assets" beside the program, unless set. Setting it forgets what was loaded.
std::string AssetFolder();
void SetAssetFolder(std::string path);
// Forgets every generator and everything loaded, for tests.
void Reset();

}  // namespace Resources
}  // namespace OstrelKethra::Platform
