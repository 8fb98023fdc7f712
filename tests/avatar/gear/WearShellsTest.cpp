/*
 * Spoils a spawned character's body mesh one way per case and checks that a glove shell is built
 * from the whole mesh alone, with an empty log either way. Each case starts from the same saved
 * mesh data, so damage doesn't carry over.
 */
#include "avatar/gear/WearShells.h"

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Characters.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

using WearShellsTest = SceneTest;

// A body mesh that cannot carry a shell grows none, and says nothing of it.
TEST_F(WearShellsTest, ABodyWithoutNormalsOrWeightsGrowsNoShell) {
    Platform::Animator& animator = SpawnCharacter();
    Platform::SkinnedMeshRenderer* body = WearShells::BodyRenderer(*animator.GetNode(), animator, true);
    ASSERT_TRUE(body);
    const MeshData whole = body->GetMesh()->Data();
    const WearShell gloves{.Hands = true};
    // The whole mesh is the control: a Build that always returned null would pass the other two
    // cases.
    const std::pair<const char*, std::function<void(MeshData&)>> cases[] = {
        {"whole", [](MeshData&) {}},
        {"no normals", [](MeshData& data) { data.Normals = {}; }},
        {"no weights", [](MeshData& data) { data.BoneWeights.clear(); }},
    };
    for (const auto& [name, spoil] : cases) {
        MeshData data = whole;
        spoil(data);
        body->SetMesh(Platform::Mesh::Create(name, std::move(data)));
        const LogCapture log;
        // The string_view makes this compare text; two char pointers would compare addresses.
        EXPECT_EQ(WearShells::Build(*body, animator, gloves, "Gloves") != nullptr, name == std::string_view("whole"))
            << name;
        EXPECT_TRUE(log.Lines.empty()) << name;
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
