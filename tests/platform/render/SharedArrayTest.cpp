// Streams that a copy of a mesh shares with its source: one buffer for both until either side changes it.
#include "platform/render/SharedArray.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/render/MeshData.h"

namespace OstrelKethra::Platform {
namespace {

// Every kind of change is tried from both sides, since the source may no more write into the
// shared buffer than the copy may.
TEST(SharedArrayTest, ASharedArrayReadsItsSourcesBufferUntilEitherSideChanges) {
    using Change = void (*)(SharedArray<int>&);
    const std::pair<const char*, Change> changes[]{
        {"push_back", [](SharedArray<int>& a) { a.push_back(4); }},
        {"operator[]", [](SharedArray<int>& a) { a[0] = 9; }},
        {"resize", [](SharedArray<int>& a) { a.resize(1); }},
        {"as a vector", [](SharedArray<int>& a) { static_cast<std::vector<int>&>(a).pop_back(); }},
        {"clear", [](SharedArray<int>& a) { a.clear(); }},
        {"assign", [](SharedArray<int>& a) { a = std::vector<int>{7}; }},
    };
    for (const auto& [name, change] : changes) {
        for (const bool changeTheSource : {false, true}) {
            SharedArray<int> source{1, 2, 3};
            SharedArray<int> copy = source.ShareOf();
            // The const view matters: access that could write, such as operator[] in the table
            // above, gives an array a buffer of its own and would spoil the comparison.
            EXPECT_EQ(std::as_const(copy).data(), std::as_const(source).data()) << name;
            EXPECT_TRUE(copy.IsShared() && source.IsShared()) << name;

            SharedArray<int>& changed = changeTheSource ? source : copy;
            const SharedArray<int>& kept = changeTheSource ? copy : source;
            change(changed);
            EXPECT_EQ(kept, (std::vector<int>{1, 2, 3})) << name << (changeTheSource ? " of the source" : "");
            EXPECT_NE(std::as_const(changed).data(), kept.data()) << name;
            // Only two arrays held the buffer, so once one has left it neither has anything to
            // share.
            EXPECT_FALSE(changed.IsShared()) << name;
        }
    }
}

TEST(SharedArrayTest, CopiesHaveValuesOfTheirOwnInTheRoomTheyHad) {
    SharedArray<int> source{1, 2};
    SharedArray<int> shared = source.ShareOf();
    // Plain copying makes a separate buffer even from an array that is itself shared; sharing has
    // to be asked for through ShareOf.
    SharedArray<int> copy = shared;
    EXPECT_FALSE(copy.IsShared());
    EXPECT_NE(std::as_const(copy).data(), std::as_const(shared).data());

    // Room for 8 is enough for the 2, 3 and 2 values assigned below, so none of the three
    // assignments may allocate or take over the buffer of its source.
    copy.reserve(8);
    const int* room = std::as_const(copy).data();
    const std::vector<int> three{3, 4, 5};
    copy = source;
    copy = three;
    copy.assign(std::as_const(source).begin(), std::as_const(source).end());
    EXPECT_EQ(copy, (std::vector<int>{1, 2}));
    EXPECT_EQ(std::as_const(copy).data(), room);
    EXPECT_FALSE(copy.IsShared());

    shared = shared.Values();  // Reads the buffer that it lets go of.
    EXPECT_EQ(shared, (std::vector<int>{1, 2}));
}

// Two triangles over four corners, each corner wholly on bone 0. Normals, tangents and colours
// stay empty so that the tests can see who fills them.
MeshData Quad() {
    MeshData data;
    data.Positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    data.Uv0 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    data.BoneWeights.assign(4, {{0, 0, 0, 0}, {1, 0, 0, 0}});
    data.SubMeshes.push_back({{0, 1, 2, 0, 2, 3}});
    return data;
}

TEST(SharedArrayTest, AMeshSharesItsStreamsAndIndicesButNotItsBones) {
    MeshData source = Quad();
    MeshData copy = source.ShareStreams();
    EXPECT_EQ(std::as_const(copy).Positions.data(), std::as_const(source).Positions.data());
    EXPECT_EQ(std::as_const(copy).Uv0.data(), std::as_const(source).Uv0.data());
    EXPECT_EQ(std::as_const(copy).SubMeshes[0].Indices.data(), std::as_const(source).SubMeshes[0].Indices.data());
    // Bone weights are copied outright, so a copy can be skinned to other bones without touching
    // its source.
    EXPECT_NE(copy.BoneWeights.data(), source.BoneWeights.data());

    // Working out normals and tangents reads the positions and the coordinates without taking copies of them.
    copy.RecalculateTangents();
    EXPECT_TRUE(copy.Positions.IsShared() && copy.Uv0.IsShared());
    // The normals were missing and are worked out along with the tangents, into the copy alone.
    EXPECT_EQ(copy.Normals.size(), 4u);
    EXPECT_TRUE(source.Normals.empty());
    // Moving a single vertex is enough to part the positions: the source keeps its corner at zero.
    copy.TransformVertex(0, Matrix4::Translate({0, 0, 1}));
    EXPECT_EQ(source.Positions[0], Vector3::Zero);
    EXPECT_EQ(copy.Positions[0], Vector3(0, 0, 1));
}

TEST(SharedArrayTest, ShrinkingAMeshGivesBackItsOwnRoomAndLeavesSharedStreamsShared) {
    MeshData source = Quad();
    MeshData copy = source.ShareStreams();
    // Colours are the copy's own stream, given 4 values in room for 64, so there is spare room to
    // give back.
    copy.Colors.resize(4, Color::White);
    copy.Colors.reserve(64);
    copy.SubMeshes.reserve(8);
    copy.BoneWeights.reserve(64);
    copy.ShrinkToFit();
    EXPECT_EQ(copy.Colors.capacity(), 4u);
    EXPECT_EQ(copy.SubMeshes.capacity(), 1u);
    EXPECT_EQ(copy.BoneWeights.capacity(), copy.BoneWeights.size());
    // Shrinking a shared stream would count as a change and allocate a second buffer, using more
    // memory instead of less, so ShrinkToFit must pass it by.
    EXPECT_TRUE(copy.Positions.IsShared() && copy.SubMeshes[0].Indices.IsShared());
    EXPECT_EQ(std::as_const(copy).Positions.data(), std::as_const(source).Positions.data());
    EXPECT_EQ(copy.Colors[3], Color::White);
}

}  // namespace
}  // namespace OstrelKethra::Platform
