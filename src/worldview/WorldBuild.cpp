// The world view's building, a step at a time. Each step takes a few tens of milliseconds at most, so that the
// loading screen goes on moving between them; the showcase, the longest, is built in slices of its own.
#include <utility>

#include "meshes/art/ArtLibrary.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/UploadsLater.h"
#include "platform/scene/Time.h"
#include "settings/MobileQuality.h"
#include "shared/core/GameConfig.h"
#include "weapons/art/WeaponArt.h"
#include "worldview/WorldParts.h"
#include "worldview/nodes/EconomyView.h"
#include "worldview/structures/looks/GradeLooks.h"

namespace OstrelKethra::Client {
namespace {

constexpr double ShowcaseSliceSeconds = 0.03;
// In the world's frames the slices are shorter, so that a player walking off does not feel them.
constexpr double LaterSliceSeconds = 0.008;
constexpr double GuardBodiesSliceSeconds = 0.02;  // The loading screen moves between slices.
// The highest that the first frame's eye may stand over the feet of a player who is not seated: standing, with room
// for the head's sway. Crouched, swimming or lying it is lower, and the ground hides from it whatever it hides from
// there.
constexpr float FirstEyeAboveFeet = GameConfig::EyeHeight + 0.25f;
// Bakes that take longer, by the frames' clock, are waited for in the building pieces' own step.
constexpr float LongestSurfaceWait = 2.0f;

}  // namespace

// What needs none of the building surfaces comes before their step, so that it is built while their bakes go on.
const WorldView::Parts::Step WorldView::Parts::Steps[] = {
    &Parts::BeginMonuments, &Parts::WarmWeaponArt,    &Parts::BuildContext,    &Parts::BuildLandscape,
    &Parts::BuildMonuments, &Parts::BuildNodes,       &Parts::BuildCreatures,  &Parts::BuildFirstPerson,
    &Parts::BuildVehicles,  &Parts::TakeSurfaces,     &Parts::BuildStructures, &Parts::BuildShowcase,
    &Parts::BuildBodies,    &Parts::BuildGuardBodies, &Parts::BuildEconomy,
};

// The mannequins made now are readied as those of the steps were, once the characters' held models can be made. The
// meshes that no frame has drawn yet go to the driver after them, from the frame after the world's first.
bool WorldView::Parts::BuildLater() {
    const bool firstFrame = !std::exchange(_calledLater, true);
    if (_showcaseLater) {
        if (!Showcase->BuildSome(Time::RealtimePrecise() + LaterSliceSeconds)) return false;
        Showcase->ReadyPeople();
        _showcaseLater = false;
        return false;
    }
    if (firstFrame) return false;
    return UploadsLater::Instance().SendSome(Time::RealtimePrecise() + LaterSliceSeconds);
}

bool WorldView::Parts::BuildSome() {
    if (_built < std::size(Steps) && (this->*Steps[_built])()) ++_built;
    return _built == std::size(Steps);
}

// The monuments are shaped on the worker pool while the steps before theirs go on, when all they are made of comes
// from the art: otherwise their materials are made as they are shaped, which only the main thread may do.
bool WorldView::Parts::BeginMonuments() {
    const ArtLibrary* art = ArtLibrary::Instance();
    MonumentMaterials materials(art ? art->VertexLit : nullptr);
    if (!materials.AllFromArt()) return true;
    materials.Prepare();
    MonumentsMadeAhead.emplace(_client.Monuments, std::move(materials), Settings::IsMobile(),
                               MobileQuality::Detect() == MobileQuality::Tier::Low);
    return true;
}

// The materials of weapons and effects are made once for the program's life, from the same material and quality
// as the effects will ask with; made in a step of their own, they leave the context's step short. The tier is only
// read here: the context's step applies it.
bool WorldView::Parts::WarmWeaponArt() {
    const ArtLibrary* art = ArtLibrary::Instance();
    WeaponArt::Materials(art ? art->VertexLit : nullptr, ViewQuality::HighAt(MobileQuality::Detect()));
    return true;
}

// Nothing of a world that is half built is drawn.
bool WorldView::Parts::BuildContext() {
    Context.emplace(_client, _view.GetNode());
    Context->Cam->SetEnabled(false);
    Camera.emplace(*Context);
    return true;
}

bool WorldView::Parts::BuildLandscape() {
    const bool coarseFar = Context->Quality.LowTier;
    if (!GroundMadeAhead || GroundMadeAhead->CoarseFar() != coarseFar)
        GroundMadeAhead = std::make_unique<GroundAhead>(_client, coarseFar);
    Landscape.emplace(*Context, GroundMadeAhead->Take());
    GroundMadeAhead.reset();
    return true;
}

bool WorldView::Parts::BuildMonuments() {
    const bool separateDetail = Context->Quality.LowTier;
    if (MonumentsMadeAhead && MonumentsMadeAhead->SeparateDetail() == separateDetail) {
        Monuments.emplace(Context->Root, MonumentsMadeAhead->Take());
    } else {
        Monuments.emplace(Context->Root, Context->Game.Monuments, Context->Materials.Lit, Settings::IsMobile(),
                          separateDetail);
    }
    MonumentsMadeAhead.reset();
    return true;
}

bool WorldView::Parts::BuildNodes() {
    Debris.emplace(*Context);
    Nodes.emplace(*Context, *Debris);
    TreeLandings = Debris->TreeLanded.Subscribe(&GameAudio::TreeLanded);
    return true;
}

// The building surfaces' textures are baked and packed on the pool while the steps before go on; the frames go on
// while they are not done, so that neither the pieces' step nor the first frame that draws them waits for the pool.
bool WorldView::Parts::TakeSurfaces() {
    if (WaitForPool) return true;
    if (_surfacesAwaited < 0.0f) _surfacesAwaited = Time::UnscaledNow();
    const bool taken = Time::UnscaledNow() - _surfacesAwaited >= LongestSurfaceWait ||
                       (LooksPrewarm::TakeBaked(Context->Art) && Texture::CompressionsRunning() == 0);
    _awaitingPool = !taken;
    return taken;
}

bool WorldView::Parts::BuildStructures() {
    Structures.emplace(*Context, Landscape->Decor, *Debris);
    Ghost.emplace(*Context);
    Airdrops.emplace(*Context);
    return true;
}

// A showcase beyond the camera's far plane from where the player stands is left for the frames after the first; of one
// within it, what the first frame would not draw is.
bool WorldView::Parts::BuildShowcase() {
    if (!Showcase) {
        Showcase.emplace(Context->Root, Context->Game, Context->Art, Context->Quality.LowTier);
        const Vec3 feet = Context->Game.RenderPos();
        _showcaseLater = UnseenLater && !Showcase->AnyWithin(Context->Cam->FarPlane, feet.X, feet.Z);
        const Vector3 eye{feet.X, feet.Y + FirstEyeAboveFeet, feet.Z};
        _showcaseUnseenLater =
            UnseenLater && !_showcaseLater && Showcase->LeaveUnseen(*Context->Cam, eye, !Context->Game.InVehicle());
    }
    if (_showcaseLater) return true;
    const bool built = Showcase->BuildSome(Time::RealtimePrecise() + ShowcaseSliceSeconds);
    _showcaseLater = built && _showcaseUnseenLater;
    return built;
}

bool WorldView::Parts::BuildCreatures() {
    Animals.emplace(Context->Root, Context->Game, Context->Materials.Lit, Context->Quality.High);
    Guards.emplace(Context->Root, Context->Game);
    return true;
}

bool WorldView::Parts::BuildFirstPerson() {
    ViewModelNode = Owned<Node>(ViewModel::Create(Context->Cam)->GetNode());
    Arms = ViewModelNode->GetComponent<ViewModel>();
    Gun.emplace(Context->Cam, Context->Game, *Context->Fx, Context->Materials.Lit, Context->Quality.High);
    Ranged.emplace(Context->Root, Context->Game, Context->Materials.Lit, Context->Quality.High, *Context->Fx);
    Charges.emplace(Context->Root, Context->Game, Context->Materials.Lit, *Context->Fx);
    return true;
}

bool WorldView::Parts::BuildVehicles() {
    Vehicles.emplace(Context->Game, Context->Root, Context->Art);
    Vehicles->WarmSound = [](std::string_view group) {
        if (GameAudio::I) GameAudio::I->Warm(group);
    };
    return true;
}

bool WorldView::Parts::BuildBodies() {
    Bodies.emplace(*Context, *Vehicles, *Guards);
    if (Showcase) Showcase->ReadyPeople();
    Idle.emplace(*Gun, *Arms);
    Held.emplace(*Context, *Arms, *Camera, *Nodes);
    Launch.emplace(*Context, Held->Draw(), *Arms, *Gun, *Ranged);
    Interaction.emplace(*Context, *Structures, *Bodies, *Arms);
    Effects.emplace(*Context, _view,
                    EffectTargets{*Bodies, Structures->Turrets(), *Animals, *Guards, *Ranged, *Charges, *Nodes,
                                  Debris->Blobs, *Gun, Held->Swing(), *Interaction});
    Crashes.emplace(*Context, *Vehicles);
    return true;
}

// After the bodies, so that the guards' bodies are made as the players' are, held models and all.
bool WorldView::Parts::BuildGuardBodies() {
    return Guards->MakeSpares(Time::RealtimePrecise() + GuardBodiesSliceSeconds);
}

bool WorldView::Parts::BuildEconomy() {
    Gun->ThirdPersonShot = [this] { Effects->OwnBodyShot(); };
    Ranged->OwnLaunchPoint = [this](ItemId launcher) { return Launch->OwnLaunchPoint(launcher); };
    Structures->Effects().KeepTakenDown = [this](Node& piece, int id) { return Interaction->KeepTakenDown(piece, id); };
    EconomyView::Build(Context->Root, *_client.Field, Context->Art, Context->Materials.Lit, Context->Materials.Sea,
                       &Landscape->Decor);
    Context->Fx->Cover = &Landscape->Ground;
    NodeImpacts = Nodes->Impact().Subscribe(std::bind_front(&WeaponFx::Impact, Context->Fx.get()));
    Structures->MakeRoomAhead();
    // The pool is left to the building surfaces' bakes until now: the world's first frame in a window draws no
    // shadows, and the meshes cast their own until the joined ones are placed.
    Monuments->JoinShadows();
    Context->Ready = true;
    Context->Cam->SetEnabled(true);
    return true;
}

}  // namespace OstrelKethra::Client
