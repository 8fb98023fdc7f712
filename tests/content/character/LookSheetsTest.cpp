/*
 * Photographs characters, faces, worn gear and hands onto contact sheets for a person to look at;
 * nothing is asserted, and the tests are skipped unless pictures are wanted. Each test spawns its
 * figures, sets up what it wants to show, adds pictures in the order they should be read and saves
 * the sheet once at the end. CloseUp takes the pictures of a small part, and CurlRightHand bends
 * the fingers directly on the bones.
 */
#include "avatar/gear/BodyRegion.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class LookSheets : public RenderTest {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test's body from running at all.
        if (!PicturesWanted()) GTEST_SKIP();
    }
};

// Handed to the renderers as a float below, which holds every whole number exactly only up to
// 16777216; bits beyond that could cost the mask its low ones.
constexpr int UnderShells =
    RegionMask(BodyRegion::Torso, BodyRegion::Hips, BodyRegion::UpperLeg, BodyRegion::LowerLeg, BodyRegion::Bottoms);

// Frames a cube with sides of `size` metres around a point in the world.
Picture CloseUp(Animator& figure, Vector3 centre, float size, float yaw, float pitch) {
    return Photograph(
        *figure.GetNode(),
        {.Width = 400, .Height = 400, .Yaw = yaw, .Pitch = pitch, .Frame = Bounds(centre, Vector3::Uniform(size))});
}

// Sets each joint's rotation outright, so a new curl replaces the last instead of adding to it.
// The angles scale with `curl`: at 0.85 a finger's middle joint bends 95 * 0.85 = 80.75 degrees.
void CurlRightHand(Animator& figure, float curl) {
    constexpr float FingerDegrees[]{80.0f, 95.0f, 65.0f};
    constexpr float ThumbDegrees[]{25.0f, 40.0f, 45.0f};
    for (int joint = 0; joint < HumanFingerJoints; ++joint) {
        // Finger 0 is the thumb, with angles and a slanted axis of its own; the loop below starts
        // at 1 to leave it out.
        figure.Bone(FingerBone(false, 0, joint))
            ->SetLocalRotation(Quaternion::AngleAxis(ThumbDegrees[joint] * curl, {0.55f, 0.6f, -0.55f}));
        for (int finger = 1; finger < HumanFingerCount; ++finger)
            figure.Bone(FingerBone(false, finger, joint))
                ->SetLocalEulerAngles({0.0f, 0.0f, -FingerDegrees[joint] * curl});
    }
}

TEST_F(LookSheets, Bodies) {
    ContactSheet sheet(8);
    for (const float yaw : {180.0f, 290.0f}) {
        for (const CharacterEntry& entry : Characters().Characters) {
            Animator& figure = SpawnCharacter(entry.Name);
            figure.Evaluate(0.0f);
            sheet.Add(entry.Name,
                      Photograph(*figure.GetNode(), {.Width = 250,
                                                     .Height = 600,
                                                     .Yaw = yaw,
                                                     .Pitch = 4.0f,
                                                     .Frame = Bounds({0.0f, 0.91f, 0.0f}, {0.5f, 1.82f, 0.3f})}));
        }
    }
    sheet.Save("character-bodies");
}

TEST_F(LookSheets, Faces) {
    ContactSheet sheet(4);
    const Vector3 head{0.0f, 1.65f, 0.0f};
    for (const CharacterEntry& entry : Characters().Characters)
        sheet.Add(entry.Name, CloseUp(SpawnCharacter(entry.Name), head, 0.25f, 200.0f, 0.0f));
    Animator& figure = SpawnCharacter();
    for (const float yaw : {180.0f, 270.0f, 330.0f}) sheet.Add("Own1", CloseUp(figure, head, 0.25f, yaw, 0.0f));
    // The weight stays on the figure, so the open-eyed pictures must be taken before this.
    figure.GetNode()->Find("Eyes")->GetComponent<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, 100.0f);
    sheet.Add("blink", CloseUp(figure, head, 0.25f, 180.0f, 0.0f));
    sheet.Save("character-faces");
}

TEST_F(LookSheets, Gear) {
    ContactSheet sheet(4);
    const CharacterEntry& entry = Characters().Characters[0];
    const MaterialPtr wood = Material::Create("OstrelLit");
    wood->SetTexture("_BaseMap", Resources::Load<Texture>("FaceMask/Tex/mask_albedo"));
    for (const std::string name : {"FaceMask", "Visor"}) {
        Animator& figure = SpawnCharacter();
        Node* worn = Resources::LoadModel("FaceMask/face_mask")->Find(name)->Clone(figure.Bone(HumanBone::Head));
        worn->SetLocalPosition(entry.HeadCenter);
        worn->SetLocalScale(entry.HeadRadius);
        worn->GetComponent<Renderer>()->SetMaterial(name == "Visor" ? Material::Create("OstrelLit") : wood);
        for (const float yaw : {195.0f, 280.0f}) sheet.Add(name, CloseUp(figure, worn->Position(), 0.28f, yaw, 0.0f));
    }
    for (const int level : {0, 1}) {
        Animator& figure = SpawnCharacter();
        figure.Evaluate(0.0f);
        // A LodGroup chooses by itself which renderers show, so it is removed before they are
        // switched by hand.
        figure.GetNode()->GetComponent<LodGroup>()->DestroyNow();
        figure.GetNode()->ForEachComponent<Renderer>([level](Renderer& renderer) {
            // Compares two conditions: level 1 shows only BodyLOD1, level 0 everything except it.
            renderer.SetEnabled((renderer.GetNode()->Name() == "BodyLOD1") == (level == 1));
            renderer.Properties.SetFloat("_HideMask", level == 0 ? static_cast<float>(UnderShells) : 0.0f);
        });
        for (const float yaw : {200.0f, 20.0f})
            sheet.Add(level == 0 ? "shells" : "distant", CloseUp(figure, Vector3::Up * 1.2f, 0.95f, yaw, 5.0f));
    }
    sheet.Save("character-gear");
}

TEST_F(LookSheets, Hands) {
    ContactSheet sheet(4);
    Animator& figure = SpawnCharacter();
    // Taken once, before any curling, so the camera stays put while the fingers move.
    const Vector3 palm = figure.Bone(HumanBone::RightMiddleProximal)->Position() - Vector3(-0.005f, 0.02f, -0.01f);
    for (const float curl : {0.0f, 0.4f, 0.85f}) {
        CurlRightHand(figure, curl);
        // Four views fill one row of the sheet, giving a row for each curl.
        for (const Vector2 view : {Vector2(180.0f, 80.0f), {180.0f, -70.0f}, {160.0f, 15.0f}, {290.0f, 25.0f}})
            sheet.Add("hand", CloseUp(figure, palm, 0.14f, view.X, view.Y));
    }
    sheet.Save("character-hands");
}

}  // namespace
}  // namespace OstrelKethra::Testing
