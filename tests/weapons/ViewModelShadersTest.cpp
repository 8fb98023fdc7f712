/*
 * Draws a pistol's body with the ordinary material and with the view-model shaders, and compares
 * how much of the picture it fills.
 */
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "support/Rendering.h"
#include "weapons/WeaponTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;
using ViewModelShaders = WeaponTest;

// Otherwise a sight, or a hand, floats off its gun.
TEST_F(ViewModelShaders, AllZoomAlikeWithTheViewModelFieldOfView) {
    AddDaylight();
    Camera* camera = AddCamera({-0.6f, 0, 0}, {});
    MeshRenderer* renderer = MeshRenderer::Create("gun", nullptr, WeaponModels::Get(ItemId::Pistol).Body.Mesh, Lit);
    const auto coverage = [&](const MaterialPtr& material, float zoom) {
        renderer->FillMaterials(material);
        ShaderGlobals::SetFloat("_OstrelViewModelFov", zoom);
        return Capture(*camera, 256, 256).Coverage();
    };
    const MaterialPtr arms = Material::Create("OstrelViewModel");
    arms->SetVector("_ArmParams", {1, 0.16f, 0.18f, 0.55f});
    arms->SetTexture("_ClothMap", Texture::White());

    // The ordinary material must ignore the zoom, so its coverage at 2 serves as the measure for
    // the others.
    const float plain = coverage(Lit, 2);
    ASSERT_GT(plain, 0.01f);
    for (const MaterialPtr& material :
         {Material::Create("OstrelWeaponVM"), Material::Create("OstrelViewModel"), arms}) {
        // Zero means no zoom, so the size matches the ordinary one. A zoom of 2 doubles width and
        // height, which makes four times the area.
        EXPECT_NEAR(coverage(material, 0) / plain, 1, 0.05f);
        EXPECT_NEAR(coverage(material, 2) / plain, 4, 0.4f);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
