/*
 * Builds the node tree of the first-person arms and held item, and exchanges what hangs on it:
 * pose, gun, character arms and materials. Pivot carries Wrist, Wrist carries Item and Item
 * carries Held, so moving one takes along those below it; the left node and the forearms hang from
 * the root instead. Create sets the camera and then runs Init, whose nodes and first pose the
 * other methods rely on. A change of gun or character ends by placing the arms again.
 */
#include "firstperson/ViewModel.h"

#include <exception>

#include "avatar/driver/CharacterLibrary.h"
#include "base/Log.h"
#include "firstperson/arms/ViewArms.h"
#include "firstperson/arms/procedural/ArmTextures.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ArmBoundsExtent = 0.7f;

ShaderPtr FindViewModelShader() {
    if (ShaderPtr shader = Shader::Find("OstrelViewModel")) return shader;
    return Shader::Find("OstrelKethra/ViewModel");
}

MaterialPtr MakeArmMaterial(const ShaderPtr& shader, const TexturePtr& cloth, const TexturePtr& skin) {
    MaterialPtr material = Material::Create(shader);
    material->Name = "Arms";
    material->SetVector("_ArmParams", {1.0f, 0.16f, 0.18f, 0.55f});
    material->SetVector("_DetailParams", {70.0f, 26.0f, 0.85f, 0.12f});
    material->SetColor("_ScatterColor", {0.95f, 0.3f, 0.18f, 1.0f});
    material->SetTexture("_ClothMap", cloth);
    material->SetTexture("_SkinMap", skin);
    material->SetFloat("_Smoothness", 0.4f);
    return material;
}

}  // namespace

const PropertyId ViewModel::FovId{"_OstrelViewModelFov"};

ViewModel::ViewModel() {
    _main = this;
}

ViewModel::~ViewModel() {
    // A newer view model may have taken over as Main, and destroying an older one must not clear
    // it.
    if (_main == this) _main = nullptr;
}

ViewModel* ViewModel::Create(Camera* camera) {
    Node* node = Node::Create("View model", camera ? camera->GetNode() : nullptr);
    auto* model = node->AddComponent<ViewModel>();
    model->_cam = camera;
    model->Init();
    return model;
}

void ViewModel::Init() {
    // Without the shader the view model still runs: the arm material stays null and Convert hands
    // materials back unchanged.
    if (_shader = FindViewModelShader(); !_shader) Log::Warning("View model: no view-model shader");
    Node* root = GetNode();
    _pivot = NewChild("Pivot", root);
    _wrist = NewChild("Wrist", _pivot);
    _item = NewChild("Item", _wrist);
    _holder = NewChild("Held", _item);
    _left = NewChild("Left", root);

    _clothTex = ArmTextures::ClothTexture();
    _skinTex = ArmTextures::SkinTexture();
    if (_shader) _armMat = MakeArmMaterial(_shader, _clothTex, _skinTex);

    NewArm(_armR, "Arm R");
    NewArm(_armL, "Arm L");
    // Last, since the arms must exist to be posed. SetGun and UseCharacter dereference `_pose`,
    // which starts out null.
    SetPose(ViewPoses::Bare());
}

Node* ViewModel::NewChild(std::string name, Node* parent) const {
    return Node::Create(std::move(name), parent);
}

void ViewModel::NewArm(Arm& arm, const std::string& name) {
    // The hand hangs from the item and follows it, while the forearm hangs from the root and has
    // to be turned after the hand separately.
    arm.Hand = NewChild(name + " hand", _item);
    arm.Forearm = NewChild(name + " forearm", GetNode());
    arm.Go = NewChild(name, GetNode());
    // The arm meshes refer to bones by index, so they depend on this order: forearm 0, hand 1.
    auto* renderer = arm.Go->AddComponent<SkinnedMeshRenderer>(nullptr, std::vector<MaterialPtr>{_armMat},
                                                               std::vector<Handle<Node>>{arm.Forearm, arm.Hand});
    renderer->RootBone = arm.Forearm;
    renderer->LocalBounds = Bounds{Vector3::Zero, Vector3::Uniform(2.0f * ArmBoundsExtent)};
    renderer->UpdateWhenOffscreen = false;
    renderer->SetShadows(false, false);
    arm.R = renderer;
}

void ViewModel::SetItem(ItemId item) {
    _itemId = item;
    const ViewPoses::HoldPose& pose = ViewPoses::For(item);
    // Compares addresses: items that share one pose record do not have their arms placed again.
    if (&pose != _pose) SetPose(pose);
}

void ViewModel::SetGun(Node* gun, const WeaponRig* rig) {
    if (gun == _gun.Get()) return;
    _gun = gun;
    _gunRig = gun ? rig : nullptr;
    // The insert succeeds only the first time a gun is seen, so switching back to it does not go
    // through its renderers again.
    if (gun && _adoptedGuns.insert(gun).second) Adopt(*gun);
    if (gun)
        PlaceGunArms();
    else
        SetPose(*_pose);
}

void ViewModel::SetGunHands(const HandTarget& left, const HandTarget& right) {
    _gunLeft = left;
    _gunRight = right;
}

void ViewModel::UseCharacter(int playerId) {
    const CharacterLibrary* library = CharacterLibrary::Instance();
    const CharacterEntry* entry = library ? library->ForPlayer(playerId) : nullptr;
    // `_realEntry` starts out null, so without `_realTried` a first call that finds no character
    // would pass for no change. It also means that arms which failed to load are not tried again
    // until the entry changes.
    if (_realTried && entry == _realEntry) return;
    _realTried = true;
    _realEntry = entry;
    if (_real) {
        _real->GetNode()->SetActive(false);
        _real->GetNode()->Destroy();
        // Cleared before the new arms are made, so that a Create that throws leaves null, and the
        // procedural arms stand in.
        _real = nullptr;
    }
    if (entry) {
        try {
            _real = ViewArms::Create(playerId, GetNode(), GetNode()->Layer());
        } catch (const std::exception& failure) {
            Log::Warning("View arms: {}", failure.what());
        }
        if (_real) {
            _real->FitShoulders(Shoulders);
            _real->UseViewModelProjection();
        }
    }
    if (_gun)
        PlaceGunArms();
    else
        SetPose(*_pose);
}

// Gloves that arrive while there are no character arms are not remembered, so UseCharacter has to
// come first.
void ViewModel::UseGloves(ItemId gloves) {
    if (_real) _real->SetGloves(gloves);
}

void ViewModel::Adopt(Node& model) {
    model.ForEachComponent<Renderer>([this](Renderer& renderer) {
        std::vector<MaterialPtr> materials = renderer.Materials();
        for (MaterialPtr& material : materials) material = Convert(material);
        renderer.SetMaterials(std::move(materials));
        renderer.SetShadows(false, false);
    });
}

MaterialPtr ViewModel::Convert(const MaterialPtr& source) {
    // A material that already has the view shader comes back as it is, so adopting a model twice
    // does not clone its materials twice.
    if (!source || !_shader || source->GetShader() == _shader) return source;
    // A reference into the cache: filling `copy` below stores the clone, and renderers that share
    // a source material go on sharing one copy.
    MaterialPtr& copy = _converted[source];
    if (copy) return copy;
    copy = source->Clone(source->Name + " (view)");
    copy->SetShader(_shader);
    // The arms' material uses the same shader with non-zero values here; zeros set held models
    // apart from it.
    copy->SetVector("_ArmParams", {0.0f, 0.0f, 0.0f, 0.0f});
    copy->SetQueue(-1);
    return copy;
}

void ViewModel::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    RefreshActive();
}

void ViewModel::SwingStarted() {
    // Only bare hands alternate. `_punchLeft` starts false and is flipped first, so the first
    // punch is the left hand's and the second the right's.
    if (_pose != &ViewPoses::Bare()) return;
    _punchLeft = !_punchLeft;
    _leftPunching = _punchLeft;
}

float ViewModel::CamFov() const {
    return _cam ? _cam->FieldOfView : GunFieldOfView;
}

}  // namespace OstrelKethra::Client
