#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class LookSheets : public RenderTest {
protected:
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP();
    }
};

Picture CloseUp(Animator& figure, Vector3 centre, float size, float yaw, float pitch) {
    return Photograph(
        *figure.GetNode(),
        {.Width = 400, .Height = 400, .Yaw = yaw, .Pitch = pitch, .Frame = Bounds(centre, Vector3::Uniform(size))});
}

void CurlRightHand(Animator& figure, float curl) {
    constexpr float FingerDegrees[]{80.0f, 95.0f, 65.0f};
    constexpr float ThumbDegrees[]{25.0f, 40.0f, 45.0f};
    for (int joint = 0; joint < HumanFingerJoints; ++joint) {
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
    figure.GetNode()->Find("Eyes")->GetComponent<SkinnedMeshRenderer>()->SetBlendShapeWeight(0, 100.0f);
    sheet.Add("blink", CloseUp(figure, head, 0.25f, 180.0f, 0.0f));
    sheet.Save("character-faces");
}

TEST_F(LookSheets, Hands) {
    ContactSheet sheet(4);
    Animator& figure = SpawnCharacter();
    const Vector3 palm = figure.Bone(HumanBone::RightMiddleProximal)->Position() - Vector3(0.01f, 0.02f, -0.01f);
    for (const float curl : {0.0f, 0.4f, 0.85f}) {
        CurlRightHand(figure, curl);
        for (const Vector2 view : {Vector2(180.0f, 80.0f), {180.0f, -70.0f}, {160.0f, 15.0f}, {290.0f, 25.0f}})
            sheet.Add("hand", CloseUp(figure, palm, 0.16f, view.X, view.Y));
    }
    sheet.Save("character-hands");
}

}  // namespace
}  // namespace OstrelKethra::Testing
