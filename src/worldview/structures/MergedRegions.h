// Joins the merged meshes of the quiet chunks of a region into one mesh per material, each chunk one submesh of it, so
// that a large base costs a call for each material of a region rather than of each chunk. The joining runs on the
// worker pool while the chunks draw their own meshes. A chunk that changes leaves a gap in its region's meshes at once,
// and is taken in again once it has settled.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Tasks.h"
#include "platform/render/MeshData.h"
#include "platform/render/Renderer.h"
#include "settings/Namespaces.h"
#include "worldview/structures/MeshRelease.h"

namespace OstrelKethra::Client {

class MergedRegions {
public:
    using Key = std::pair<int, int>;  // Of a chunk.

    // Chunks along each side of a region, 96 m, so that even a large base spans few regions. Its consecutive submeshes
    // of one material are drawn in one call however many chunks it holds.
    static constexpr int RegionChunks = 8;

    static Key RegionOf(Key chunk);

    // The meshes that it lets go are freed by `release`.
    MergedRegions(Node* root, MeshRelease& release) : _root(root), _release(release) {}

    // The chunk is about to be split or merged again: its region stops drawing it.
    void Unsettle(Key chunk);
    // The chunk is quiet, and draws its merged meshes, if any, until its region takes them in.
    void Settle(Key chunk, std::vector<Owned<Node>> batches);

    // Starts joining a region whose chunks have all settled, or puts the joined meshes in place once they are made.
    void Update();
    // Nothing is being joined or waits to be: every settled chunk is drawn as it will stay.
    bool Idle() const;

private:
    // What a joined mesh is drawn with: that of the chunks' meshes which it replaces.
    struct Look {
        std::string Name;
        MaterialPtr Surface;
        ShadowMode Shadows = ShadowMode::On;
        bool ReceiveShadows = true;
        PropertyBlock Properties;

        static Look Of(const Renderer& batch);
        bool Takes(const Renderer& batch) const;
    };

    // Vertices and triangles of one chunk in a mesh.
    struct Part {
        MeshPtr Source;
        int SubMesh = -1;  // All of them when -1.
        int FirstVertex = 0;
        int VertexCount = 0;
    };

    using Parts = std::vector<std::pair<Key, Part>>;

    struct Joined {
        MergedRegions::Look Look;
        Owned<Node> Batch;
        std::map<Key, Part> Chunks;  // Each chunk's submesh is its Part.SubMesh.
    };

    struct Region {
        std::map<Key, std::vector<Owned<Node>>> Fresh;  // Settled chunks that still draw their own meshes.
        std::set<Key> Taken;                            // Chunks that the joined meshes draw.
        int Unsettled = 0;
        std::vector<Joined> Meshes;
    };

    // A joined mesh as the pool makes it, with its box, which is long to find in a mesh of a whole region.
    struct JoinedData {
        MeshData Data;
        Bounds Box;
    };

    struct Joining {
        Key Region;
        std::vector<Look> Looks;
        std::vector<Parts> Chunks;             // For each look.
        Task<std::vector<JoinedData>> Meshes;  // For each look.
    };

    static MeshData Concatenate(const Parts& parts);
    static bool Ready(const Region& region);
    Region& RegionFor(Key chunk);
    void Start(Key key, Region& region);
    void Finish(Region& region, std::vector<JoinedData>& meshes);
    void Hide(Region& region, Key chunk);
    void LetGo(std::vector<Joined>& meshes);
    void LetGo(std::map<Key, std::vector<Owned<Node>>>& fresh, Key chunk);

    Handle<Node> _root;
    MeshRelease& _release;
    std::map<Key, Region> _regions;
    std::set<Key> _unsettled;  // Chunks between Unsettle and Settle.
    std::optional<Joining> _joining;
};

}  // namespace OstrelKethra::Client
