/*
 * Runs Resources against a scratch asset folder holding small files built in memory. The fixture
 * points Resources at the folder and writes a picture and a model's buffer; each test adds the
 * files or registers the generators it needs, then loads by name without an extension. Resources
 * keeps its state between calls, so the fixture resets it before removing the folder.
 */
#include "platform/resources/Resources.h"

#include <unistd.h>

#include <filesystem>

#include "base/Files.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Png.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/MathChecks.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

using namespace std::string_literals;
using Testing::Near;

// Stereo, 16 bits, 8000 Hz, with an odd-sized chunk to skip; one frame of 0.5 and -1.
const std::string WavFile =
    "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\x7D\0\0\4\0\x10\0"
    "note\1\0\0\0x\0data\4\0\0\0\0\x40\0\x80"s;

// A triangle facing +z, skinned to one bone that the clip "take|slide" moves along +x.
const std::string GltfFile = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Bone", "translation": [0, 1, 0]}, {"name": "Body", "mesh": 0, "skin": 0}],
  "skins": [{"joints": [0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
  "materials": [{"name": "Hide", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "roughnessFactor": 0.75}}],
  "textures": [{"source": 0}], "images": [{"uri": "hide.png"}],
  "animations": [{"name": "take|slide", "samplers": [{"input": 3, "output": 4}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
  "buffers": [{"uri": "beast.bin", "byteLength": 128}], "bufferViews": [{"buffer": 0, "byteLength": 128}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "componentType": 5121, "type": "VEC4", "count": 3, "byteOffset": 116},
                {"bufferView": 0, "componentType": 5126, "type": "VEC4", "count": 3, "byteOffset": 36},
                {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 84},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 92}]})";
// The accessors' byte offsets follow from this layout of 4-byte floats: 9 for positions end at 36,
// 12 for weights at 84, 2 key times at 92 and 6 for key positions at 116. The last three floats
// are zeros read as 12 bytes of joint indices, which makes 128 in all.
constexpr float GltfBuffer[32] = {
    0, 0, 0, 1, 0, 0, 0, 1, 0,           // Positions.
    1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,  // Weights.
    0, 2,                                // Key times.
    0, 1, 0, 4, 1, 0,                    // Key positions; the joints' zeros follow.
};

// Changes the first match only. When nothing matches, find gives npos and replace throws
// std::out_of_range, so a pattern that no longer fits the text fails the test rather than leaving
// the text as it was.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class Assets : public Testing::SceneTest {
protected:
    Assets() {
        Resources::SetAssetFolder(Folder / "assets");
        Write("hide.png", EncodePng(std::array<Color32, 2>{Color::Red, Color::Blue}, 1, 2));
        Write("beast.bin", {reinterpret_cast<const char*>(GltfBuffer), sizeof GltfBuffer});
    }
    ~Assets() override {
        Resources::Reset();
        std::filesystem::remove_all(Folder);
    }

    void Write(const std::string& name, std::string_view bytes) const {
        WriteFileAtomically(Folder / "assets" / name, bytes);
    }

    const std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / fmt::format("ostrel-assets-{}", getpid());
};

TEST_F(Assets, GeneratorsRunOnceForEachNameAndType) {
    int runs = 0;
    Resources::Register<int>("Library", [&] { return std::make_shared<int>(++runs); });
    Resources::RegisterModel("Props/crate", [](Node* root) { Node::Create("Lid", root); });
    EXPECT_EQ(Resources::Load<int>("Library"), Resources::Load<const int>("Library"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Resources::LoadText("Library"), nullptr);
    EXPECT_EQ(Resources::LoadModel("Props/barrel"), nullptr);
    EXPECT_EQ(Resources::LoadModel("Props/crate")->Clone()->Find("Lid")->Path(), "crate/Lid");
}

TEST_F(Assets, FilesWinOverGeneratorsUnlessMalformed) {
    // AudioBooks/one shares the letters of Audio but not the folder, so LoadAll must leave it out.
    for (const char* name : {"Audio/shot", "Audio/step", "AudioBooks/one"}) {
        Resources::Register<AudioClip>(name, [] { return AudioClip::Create("generated", {}); });
    }
    Write("Audio/shot.wav", WavFile);
    // One byte short, the data chunk promises 4 bytes and has 3, so the generator registered under
    // this name steps in.
    Write("Audio/step.wav", WavFile.substr(0, WavFile.size() - 1));
    // Zero channels, and no generator to fall back on: this one is logged and missing from the
    // clips.
    Write("Audio/bad.wav", Replaced(WavFile, "\1\0\2\0"s, "\1\0\0\0"s));

    const Testing::LogCapture log;
    const auto clips = Resources::LoadAll<AudioClip>("Audio");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0]->Name(), "shot");
    EXPECT_EQ(clips[0]->Samples().Values, (std::vector<std::int16_t>{16384, -32768}));
    EXPECT_FLOAT_EQ(clips[0]->Length(), 1.0f / 8000.0f);
    EXPECT_EQ(clips[1]->Name(), "generated");
    EXPECT_EQ(log.Lines.size(), 2u);
}

TEST_F(Assets, OneNameMayBeBothAPictureAndATextButNeverLeavesTheFolder) {
    Write("hide.json", "\xEF\xBB\xBF{}");
    // This lands beside the asset folder, where the file does exist, so a null result means the
    // name was refused. Removing Folder takes it away too.
    Write("../secret.txt", "outside");
    EXPECT_EQ(*Resources::LoadText("hide"), "{}");
    EXPECT_EQ(Resources::Load<Texture>("hide")->GetPixel(0, 0), Color::Red);
    EXPECT_EQ(Resources::LoadText("../secret"), nullptr);
}

TEST_F(Assets, ModelsArriveLeftHandedWithSkinMaterialAndClips) {
    Write("beast.gltf", GltfFile);
    ASSERT_NE(Resources::LoadModel("beast"), nullptr);
    Node* beast = Resources::LoadModel("beast")->Clone();
    auto* body = beast->GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_TRUE(Near(body->GetMesh()->Data().Normals[0], Vector3::Forward));
    EXPECT_FLOAT_EQ(body->GetMaterial()->GetFloat("_Smoothness"), 0.25f);
    EXPECT_EQ(body->GetMaterial()->GetTexture("_BaseMap")->Height(), 2);

    ClipState* slide = beast->GetComponent<ClipPlayer>()->Find("take|slide");
    slide->Enabled = true;
    slide->Weight = 1.0f;
    Scene::Step(0.25f);
    // At 0.25 s of a 2 s slide over 4 units the bone stands at x 0.5 and y 1, which takes the
    // vertex (1, 0, 0) to (1.5, 1, 0); the change of handedness then negates x.
    EXPECT_TRUE(Near(body->Bake().Positions[1], {-1.5f, 1, 0}));
}

TEST_F(Assets, MalformedModelsAreLoggedAndLeaveNothingBehind) {
    // In order: broken JSON, a node that is its own child, an accessor past the buffer's end,
    // joint indices read from the weights, a joint without a node, key times taken from vectors,
    // and a texture that is no picture. At offset 38 the first index is the byte 0x80 of the float
    // 1.0, so 128 in a skin of one joint.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"\"asset\"", "asset"},
        {"\"translation\": [0, 1, 0]", "\"children\": [0]"},
        {"\"VEC3\", \"count\": 3", "\"VEC3\", \"count\": 300"},
        {"\"byteOffset\": 116", "\"byteOffset\": 38"},
        {"\"joints\": [0]", "\"joints\": [7]"},
        {"\"input\": 3", "\"input\": 4"},
        {"hide.png", "beast.bin"},
    };
    const std::size_t roots = Scene::Roots().size();
    for (const auto& [from, to] : faults) {
        const Testing::LogCapture log;
        Write("beast.gltf", Replaced(GltfFile, from, to));
        // The name is the same in each pass; setting the folder anew makes the load read the file
        // just written.
        Resources::SetAssetFolder(Resources::AssetFolder());
        EXPECT_EQ(Resources::LoadModel("beast"), nullptr) << to;
        EXPECT_EQ(log.Lines.size(), 1u) << to;
    }
    // Nodes marked for destruction go during a step, so one is taken before the roots are counted.
    Scene::Step();
    EXPECT_EQ(Scene::Roots().size(), roots);
}

}  // namespace
}  // namespace OstrelKethra::Platform
