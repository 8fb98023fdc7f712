// What the weakest devices' tier leaves out of the world: small things seen from afar.
#include <gtest/gtest.h>

#include <algorithm>

#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/system/CommandLine.h"
#include "settings/CullLayers.h"
#include "worldview/ViewContext.h"
#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

class LowTierTest : public WorldViewFixture {
protected:
    // The constructor runs before SetUp, so the tier and the greeting are in place before the
    // fixture's setup begins.
    LowTierTest() {
        CommandLine::Set({"-tier", "low"});
        Greeting.Monuments = {{MonumentKind::Showcase, 0.0f, 0.0f, 0.0f}};
    }

    // The arguments and the quality level outlive the test. The arguments are cleared first, so
    // that the last call chooses the view's quality without the low tier, for whichever test comes
    // next.
    ~LowTierTest() override {
        CommandLine::Set({});
        QualitySettings::SetLevel(QualitySettings::HighestLevel());
        ViewQuality::Choose();
    }

    // Returns the avatars' parents, since those are the nodes switched on and off by distance.
    // Inactive ones must be included, or mannequins already hidden would be missing from the list.
    std::vector<Node*> Mannequins() const {
        std::vector<Node*> holders;
        for (const PlayerAvatar* avatar : View->GetNode()->GetComponentsInChildren<PlayerAvatar>(Inactive::Include)) {
            if (avatar->GetNode()->Parent()->Name().starts_with("Exhibit"))
                holders.push_back(avatar->GetNode()->Parent());
        }
        return holders;
    }
};

TEST_F(LowTierTest, SmallThingsAreDrawnOnlyAsFarAsTheNodes) {
    EXPECT_EQ(View->Cam()->LayerCullDistances[CullLayers::NearDetail], 110.0f);

    const std::vector<Node*> mannequins = Mannequins();
    // Also guards the call to front() below, and keeps the loops from passing over an empty list.
    ASSERT_GT(mannequins.size(), 2u);
    const Vector3 first = mannequins.front()->Position();
    // Looks from 200 units away, well past the limit of 90, so that every mannequin should be
    // hidden.
    LookFrom(first + Vector3{0, 2, -200}, first);
    for (const Node* holder : mannequins) EXPECT_FALSE(holder->ActiveSelf());

    // From here the first is about 4.5 units away. The others are each held to their own distance
    // from the camera, so some may rightly stay hidden.
    LookFrom(first + Vector3{0, 2, -4}, first);
    EXPECT_TRUE(mannequins.front()->ActiveSelf());
    for (const Node* holder : mannequins) {
        EXPECT_EQ(holder->ActiveSelf(), Vector3::Distance(holder->Position(), View->Cam()->GetNode()->Position()) < 90);
    }
}

TEST_F(LowTierTest, EachChunkOfGroundShowsOneMeshAndTheFullOneWithinNinetyMetres) {
    // Gathered once and used for every eye position below: a level is shown or hidden through the
    // renderer's Enabled flag, so the same pointers can be asked again after each look.
    const std::vector<Renderer*> renderers = View->GetNode()->GetComponentsInChildren<Renderer>();
    const auto named = [&](std::string_view name) {
        std::vector<Renderer*> found;
        for (Renderer* renderer : renderers)
            if (renderer->GetNode()->Name() == name) found.push_back(renderer);
        return found;
    };
    const std::vector<Renderer*> full = named("Terrain"), coarse = named("Terrain (far)");
    ASSERT_FALSE(full.empty());
    // Every chunk has two coarser meshes beside its full one.
    ASSERT_EQ(coarse.size(), 2 * full.size());
    // Measures in plan, from the eye to the nearest point of the chunk's rectangle. An eye above
    // the chunk is at distance 0 however high it is, and one 50 units straight out from a side is
    // at 50.
    const auto distance = [](const Renderer* chunk, Vector3 eye) {
        const Bounds bounds = chunk->WorldBounds();
        const Rect area = Rect::FromMinMax(bounds.Min().XZ(), bounds.Max().XZ());
        return Vector2::Distance(area.ClosestPoint(eye.XZ()), eye.XZ());
    };
    const auto shown = [](const std::vector<Renderer*>& chunks) {
        return std::ranges::count_if(chunks, [](const Renderer* chunk) { return chunk->Enabled(); });
    };
    for (const Vector3 eye : {Vector3{0, 30, 0}, Vector3{-149, 10, 260}}) {
        LookFrom(eye, eye + Vector3::Forward);
        // With one mesh shown for each chunk, the full and coarse ones together number as many as
        // the chunks.
        EXPECT_EQ(shown(full) + shown(coarse), static_cast<long>(full.size()));
        for (const Renderer* chunk : full) EXPECT_EQ(chunk->Enabled(), distance(chunk, eye) < 90.0f);
    }

    // Choosing the levels leaves the ground hidden when something else hid it.
    const auto hidden = [](const Renderer* chunk) { return chunk->ForceRenderingOff; };
    for (Renderer* chunk : full) chunk->ForceRenderingOff = true;
    for (Renderer* chunk : coarse) chunk->ForceRenderingOff = true;
    // Looking again makes the levels be chosen after the flags were set. ForceRenderingOff is
    // separate from Enabled, so the choice must leave it alone.
    LookFrom(Vector3{0, 30, 0}, Vector3{0, 30, 1});
    EXPECT_TRUE(std::ranges::all_of(full, hidden) && std::ranges::all_of(coarse, hidden));
}

TEST_F(LowTierTest, LooseLootIsSmallButAnAirdropAndAPlayersBoxAreNot) {
    const struct {
        StructureKind Kind;
        bool Small;
    } cases[] = {{StructureKind::Barrel, true},
                 {StructureKind::Crate, true},
                 {StructureKind::Pallet, true},
                 {StructureKind::SupplyCrate, false},
                 {StructureKind::Box, false}};
    for (const auto& piece : cases) {
        const int id = Add({.Kind = piece.Kind, .Pos{3, DeckY, 3}});
        // A frame is run so that the view can take in the new piece before its renderers are asked
        // for.
        Run(FrameSeconds);
        const std::vector<Renderer*> renderers = Object(id).GetComponentsInChildren<Renderer>();
        ASSERT_FALSE(renderers.empty()) << NameOf(piece.Kind);
        for (const Renderer* renderer : renderers) {
            // Comparing the two truths checks both ways: small pieces must be on the layer that is
            // culled early, and the others must not be.
            EXPECT_EQ(renderer->GetNode()->Layer() == CullLayers::NearDetail, piece.Small) << NameOf(piece.Kind);
        }
        // The next piece goes to the same spot.
        Remove(id);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
