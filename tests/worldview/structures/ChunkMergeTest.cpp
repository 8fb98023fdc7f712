/*
 * Checks that building pieces can be merged in two steps without a gap in what is drawn.
 * Constructing a ChunkMerge leaves the pieces drawing themselves; PutInPlace makes the batches and
 * disables the pieces' renderers. Current, asked between the two, tells whether the pieces are
 * still as they were read.
 */
#include "worldview/structures/ChunkMerge.h"

#include <functional>

#include "platform/render/Mesh.h"
#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

using enum StructureKind;

class ChunkMergeTest : public WorldViewFixture {
protected:
    // Four pieces of two grades, built but not yet merged.
    std::vector<Renderer*> Pieces() {
        std::vector<Renderer*> pieces;
        for (const int x : {0, 1}) {
            pieces.push_back(&Body(Add(Foundation, {x, 0}, BuildGrade::Stone)));
            pieces.push_back(&Body(Add(Wall, {x, 0}, BuildGrade::Wood)));
        }
        Run(FrameSeconds);
        return pieces;
    }
};

TEST_F(ChunkMergeTest, PiecesDrawThemselvesUntilTheMergedMeshesAreInPlace) {
    const std::vector<Renderer*> pieces = Pieces();
    ChunkMerge merge(pieces);
    for (const Renderer* piece : pieces) EXPECT_TRUE(piece->Enabled());
    ASSERT_TRUE(merge.Current());

    // Declared before the batches so that it outlives them: locals are destroyed in reverse order.
    const Owned<Node> root(Node::Create("Merged"));
    const std::vector<Owned<Node>> batches = merge.PutInPlace(root.Get());
    for (const Renderer* piece : pieces) EXPECT_FALSE(piece->Enabled());
    int vertices = 0, pieceVertices = 0;
    for (const Owned<Node>& batch : batches) {
        const Renderer& drawn = *batch->GetComponent<Renderer>();
        // Shadow meshes repeat geometry that is already counted, so they are left out.
        if (drawn.Shadows != ShadowMode::ShadowsOnly) vertices += drawn.GetMesh()->VertexCount();
    }
    for (const Renderer* piece : pieces) pieceVertices += piece->GetMesh()->VertexCount();
    EXPECT_GT(vertices, 0);
    // Merging may drop vertices but must not add any.
    EXPECT_LE(vertices, pieceVertices);
}

// What no event announces: the merge was read before the change, so it must not replace what is drawn now.
TEST_F(ChunkMergeTest, AMergeIsNoLongerCurrentOnceAPieceMovesOrGoesOrShowsAnotherMesh) {
    // The cloned mesh has the same vertices as the old one, so the merge has to notice the mesh
    // itself being replaced.
    const std::vector<std::function<void(Renderer&)>> changes = {
        [](Renderer& piece) {
            piece.GetNode()->Translate({0.0f, 0.5f, 0.0f});
        },
        [](Renderer& piece) { piece.SetEnabled(false); },
        [](Renderer& piece) { piece.GetNode()->SetActive(false); },
        [](Renderer& piece) { piece.SetMesh(piece.GetMesh()->Clone()); },
        [](Renderer& piece) { piece.SetMaterial(nullptr, 0); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // New pieces each round, since the last change would otherwise still count. Piece 1 is the
        // wooden wall at x = 0.
        const std::vector<Renderer*> pieces = Pieces();
        const ChunkMerge merge(pieces);
        changes[i](*pieces[1]);
        EXPECT_FALSE(merge.Current()) << "change " << i;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
