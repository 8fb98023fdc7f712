// Pictures to look at; they are drawn only when OSTREL_PICTURES is set.

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "shared/combat/Attachments.h"
#include "support/Rendering.h"
#include "weapons/WeaponTest.h"
#include "weapons/bows/Bow.h"
#include "weapons/parts/DiyWeapons.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;

// Each helper below takes over the model it is given and destroys it once the picture is taken, so
// a test must spawn a new model for every view.
class WeaponSheets : public WeaponTest {
protected:
    // A skip raised in SetUp keeps the test body from running, so no weapon is spawned unless
    // pictures were asked for.
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP();
    }

    static void AddSideView(ContactSheet& sheet, std::string_view label, Node* model, float yaw = 265) {
        sheet.Add(std::string(label), Photograph(*model, {.Width = 640, .Height = 300, .Yaw = yaw, .Pitch = 8}));
        model->DestroyNow();
    }

    // With the eye at the origin.
    static void AddPlayerView(ContactSheet& sheet, std::string_view label, Node* model, float fieldOfView) {
        // The camera stands at the origin looking along Forward, so the caller must already have
        // posed the model relative to the eye.
        Camera* camera = AddCamera({}, Vector3::Forward);
        camera->FieldOfView = fieldOfView;
        // A gun is held close to the eye, and a larger near plane would cut away its nearest
        // parts.
        camera->NearPlane = 0.02f;
        camera->Background = {0.55f, 0.65f, 0.75f};
        sheet.Add(std::string(label), Capture(*camera, 480, 360));
        camera->GetNode()->DestroyNow();
        model->DestroyNow();
    }
};

TEST_F(WeaponSheets, GunsFromBothSides) {
    ContactSheet right(3), left(3);
    for (const ItemId item : ItemsWhere(HasSights)) {
        AddSideView(right, NameOf(item), Spawn(item));
        // The first copy is gone after its picture, so the opened view needs its own.
        Node* open = Spawn(item);
        const WeaponRig& rig = WeaponModels::Get(item).Rig;
        // Not every gun has each of these parts; one that is not found is passed over and the rest
        // are still moved.
        if (Node* slide = open->Find("Slide")) slide->SetLocalPosition(rig.SlideTravel);
        if (Node* mag = open->Find("Mag")) mag->SetLocalPosition(rig.MagOut * 0.06f);
        if (Node* cover = open->Find("Extra")) cover->SetLocalEulerAngles({rig.HingeOpen, 0, 0});
        // A yaw of 80 is 185 degrees from the default 265, which shows the gun from almost exactly
        // the other side.
        AddSideView(left, NameOf(item), open, 80);
    }
    right.Save("guns");
    left.Save("guns-open");
}

TEST_F(WeaponSheets, GunsInTheHand) {
    AddDaylight();
    ContactSheet aimed(4), hip(4);
    for (const ItemId item : ItemsWhere(HasSights)) {
        const WeaponRig& rig = WeaponModels::Get(item).Rig;
        Node* gun = Spawn(item, true);
        // Puts the rear sight on the line of view: with the gun unrotated, its point SightRear
        // lands at Forward * EyeRelief, straight ahead of the eye.
        gun->SetLocalPosition(Vector3::Forward * rig.EyeRelief - rig.SightRear);
        // The narrow field of 22 degrees magnifies the sights; the hip view below uses 68 to take
        // in the whole gun.
        AddPlayerView(aimed, NameOf(item), gun, 22);

        gun = Spawn(item, true);
        gun->SetLocalPose(rig.Hip, Quaternion::Euler(rig.HipEuler));
        // Guns without a valid mount are pictured bare.
        if (const Attachments::Mount mount = Attachments::MountOf(item); mount.Valid) {
            const ItemId sight = item == ItemId::Rifle ? ItemId::Scope : ItemId::HoloSight;
            WeaponModels::SpawnSight(sight, gun, Lit, true, false, true)->SetLocalPosition({mount.X, mount.Y, mount.Z});
        }
        AddPlayerView(hip, NameOf(item), gun, 68);
    }
    aimed.Save("guns-aimed");
    hip.Save("guns-hip");
}

TEST_F(WeaponSheets, HandWeaponsAndTools) {
    ContactSheet sheet(3);
    for (const ItemId item : ItemsWhere([](ItemId id) { return WeaponModels::Has(id) && !HasSights(id); })) {
        Node* weapon = Spawn(item);
        WeaponModels::PoseBow(weapon, 1, true);
        AddSideView(sheet, NameOf(item), weapon);
    }
    // An item that resolves to a different id is left out, so a model is drawn under the id that
    // it resolves to and not again for its aliases.
    for (const ItemId item : ItemsWhere([](ItemId id) { return ToolModels::Has(id) && ToolModels::Resolve(id) == id; }))
        AddSideView(
            sheet, NameOf(item),
            MeshRenderer::Create("tool", nullptr, ToolModels::Get(item), ToolModels::MaterialsFor(item))->GetNode(),
            75);
    AddSideView(sheet, "Quiver", DiyWeapons::SpawnQuiver(nullptr, Lit, true, true));
    sheet.Save("hand-weapons");
}

}  // namespace
}  // namespace OstrelKethra::Client
