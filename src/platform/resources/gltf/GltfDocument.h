// A parsed glTF file, with checked access to its arrays. Values come out in our own left-handed space.
// Internal to the importer; everything here throws MalformedData.
#pragma once

#include <tiny_gltf.h>

#include <span>
#include <vector>

#include "base/ByteReader.h"
#include "platform/math/Matrix4.h"

namespace OstrelKethra::Platform {

// An element of one of the file's lists, by an index from the file.
template <typename List>
auto& GltfAt(List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) throw MalformedData("an index points outside its list");
    return list[static_cast<std::size_t>(index)];
}

constexpr Vector3 FromGltfSpace(Vector3 v) {
    return v.WithX(-v.X);
}
constexpr Quaternion GltfRotation(Vector4 components) {
    return Quaternion(components.X, components.Y, components.Z, components.W).MirroredX();
}
Matrix4 GltfMatrix(std::span<const double> numbers);

// A list of up to four numbers in the file, with `fallback` for those that it leaves out.
Vector4 GltfVector(std::span<const double> numbers, Vector4 fallback);

class GltfDocument {
public:
    GltfDocument(std::span<const std::uint8_t> file, const std::string& folder);

    // Its images hold the bytes of their files, undecoded.
    const tinygltf::Model& Model() const { return _model; }

    // An accessor's elements as they stand in the file, with `fallback` for the components that they lack.
    std::vector<Vector4> ReadVectors(int accessor, Vector4 fallback = {}) const;
    std::vector<float> ReadScalars(int accessor) const;
    std::vector<int> ReadIndices(int accessor) const;

    // These convert to our space.
    std::vector<Vector3> ReadPoints(int accessor) const;
    std::vector<Matrix4> ReadMatrices(int accessor) const;

private:
    struct Layout {
        int ComponentType = 0;
        std::size_t Components = 1;
        bool Normalized = false;
    };

    std::vector<double> ReadNumbers(int accessor, int expectedType) const;
    std::vector<double> ReadView(int view, std::size_t offset, std::size_t count, const Layout& layout) const;
    void ApplySparseValues(const tinygltf::Accessor& accessor, const Layout& layout,
                           std::vector<double>& numbers) const;

    tinygltf::Model _model;
};

}  // namespace OstrelKethra::Platform
