/*
 * Builds a body by cloning a model under the figure's pivot, and drives it once a frame from the
 * animal's state. Movement is split over layers: the root takes place, tilt and size, the pivot
 * acts out what the clips lack, the clips move the bones, and `_pose` gets its orders for the
 * later pass. Step first follows the motion to get the position and pace, then advances the clips,
 * since the pivot and the pose orders ask the clip director what it is playing.
 */
#include "creatures/animals/imported/ImportedAnimal.h"

#include <utility>

#include "creatures/animals/AnimalLooks.h"
#include "creatures/animals/AnimalView.h"
#include "creatures/animals/imported/RealAnimalPose.h"
#include "net/client/GameClient.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "settings/Convert.h"
#include "settings/MobileQuality.h"
#include "settings/Settings.h"
#include "shared/combat/hits/AnimalHits.h"

namespace OstrelKethra::Client {
namespace {

using RealAnimalModels::Model;

constexpr float ClipMargin = 1.2f;  // Added to the size of a skin's bounds.
constexpr std::array DesktopLods{0.22f, 0.08f, 0.012f};
constexpr std::array PhoneLods{0.3f, 0.12f, 0.025f};

constexpr float DyingRate = 0.8f;
constexpr float GrazeRate = 1.2f;
constexpr float TiltEasing = 10.0f;
constexpr float SteepestPitch = 26.0f;
constexpr float SteepestRoll = 9.0f;
constexpr float RollShare = 0.33f;  // On a side slope the legs make up the rest.
constexpr float HarvestedScale = 0.85f;
constexpr float FastestGrazingPace = 0.3f;

constexpr float WatchRange = 35.0f;
constexpr Vector3 PlayerHead{0.0f, 1.5f, 0.0f};

void Dress(SkinnedMeshRenderer& skin, const std::vector<MaterialPtr>& materials, bool shadows) {
    const int submeshes = skin.GetMesh() ? skin.GetMesh()->SubMeshCount() : 1;
    std::vector<MaterialPtr> worn = materials;
    // Cuts spare materials or repeats the last one: two materials on three submeshes give the
    // third the second's.
    worn.resize(static_cast<std::size_t>(submeshes), materials.empty() ? nullptr : materials.back());
    skin.SetMaterials(std::move(worn));
    skin.Shadows = shadows ? ShadowMode::On : ShadowMode::Off;
    skin.UpdateWhenOffscreen = false;
    // Clips can carry limbs past the stored bounds, and the margin leaves room for that.
    if (skin.LocalBounds) skin.LocalBounds->Expand(ClipMargin);
}

void TuneLods(LodGroup& group) {
    const auto& heights = Settings::IsMobile() ? PhoneLods : DesktopLods;
    // The smaller of the two counts keeps the index inside both the group's levels and the table.
    for (int level = 0; level < Min(group.LevelCount(), static_cast<int>(heights.size())); ++level)
        group.SetScreenHeight(level, heights[level]);
    group.RecalculateBounds();
}

Node* Instantiate(const Node& source, Node* pivot, const Model& model, const AnimalLooks& looks) {
    Node* instance = source.Clone(pivot);
    instance->SetName(std::string(model.Id));
    // A head behind the model's own origin means that it faces backwards. It is turned half round,
    // because the code here takes +Z as forward.
    if (const Node* head = AnimalBones::FindHead(*instance);
        head && instance->InverseTransformPoint(head->Position()).Z < 0.0f) {
        instance->SetLocalRotation(Quaternion::FromYaw(180.0f) * instance->LocalRotation());
    }
    const std::vector<MaterialPtr>& materials = RealAnimalModels::Materials(model, *looks.Lit);
    instance->ForEachComponent<SkinnedMeshRenderer>(
        [&](SkinnedMeshRenderer& skin) { Dress(skin, materials, looks.Shadows); });
    if (LodGroup* group = instance->GetComponentInChildren<LodGroup>()) TuneLods(*group);
    return instance;
}

std::optional<Vector3> NearestPlayerHead(const GameClient& client, Vector3 position) {
    std::optional<Vector3> nearest;
    float nearestSq = Square(WatchRange);
    for (const auto& [id, player] : client.Players) {
        const Vector3 head = ToVector3(player->Position()) + PlayerHead;
        // The limit shrinks to each head accepted, so the last one kept is the nearest. Heads at
        // 35 m or farther do not count.
        if (!player->Visible || Vector3::DistanceSq(head, position) >= nearestSq) continue;
        nearest = head;
        nearestSq = Vector3::DistanceSq(head, position);
    }
    return nearest;
}

std::optional<Vector3> LookTarget(const AnimalFrame& frame, Vector3 position) {
    const AnimalState state = frame.Animal.State;
    if (state == AnimalState::Flee || state == AnimalState::Dead) return std::nullopt;
    // The flag wins over the search below and has no range limit; it also works in calm states,
    // where the search is not made.
    if (frame.Animal.Flags & AnimalFlags::Noticed) return ToVector3(frame.World.RenderPos()) + PlayerHead;
    const bool roused = state == AnimalState::Alert || state == AnimalState::Chase || state == AnimalState::Attack;
    return roused ? NearestPlayerHead(frame.World, position) : std::nullopt;
}

}  // namespace

std::unique_ptr<ImportedAnimal> ImportedAnimal::Create(const RemoteAnimal& animal, Node* parent,
                                                       const AnimalLooks& looks) {
    const Model* model = RealAnimalModels::Get(animal.Kind, animal.Male());
    const Node* source = model ? RealAnimalModels::LoadModel(*model) : nullptr;
    // Null tells the caller that there is no model to build from.
    return source ? std::make_unique<ImportedAnimal>(animal, parent, looks, *model, *source) : nullptr;
}

// The order matters: the base class supplies `_pivot`, the instance is cloned under it, and the
// clip player is then looked up in the instance.
ImportedAnimal::ImportedAnimal(const RemoteAnimal& animal, Node* parent, const AnimalLooks& looks, const Model& model,
                               const Node& source)
    : AnimalFigure(animal, parent),
      _instance(Instantiate(source, _pivot, model, looks)),
      _clips(_instance->GetComponentInChildren<ClipPlayer>(), model, animal.Dead()) {
    // Size, side and mirroring come from AnimalHits by the animal's id, so the drawn body agrees
    // with the shared hit code.
    _scale = AnimalHits::Scale(_kind, animal.Id, _male);
    _deathSide = static_cast<float>(AnimalHits::LieSide(animal.Id));
    // The clips fall to one side only, so those that are to fall to the other are mirrored.
    _root->SetLocalScale({AnimalHits::RealMirrored(_kind, animal.Id, _male) ? -_scale : _scale, _scale, _scale});
    _pose = _instance->AddComponent<RealAnimalPose>(_root, _pivot, model, _seed);
}

void ImportedAnimal::Step(const AnimalFrame& frame) {
    const bool dead = frame.Animal.Dead();
    const bool lying = dead || frame.Knock.Knocked || frame.Knock.Rising;
    const Vector3 position = _motion.Follow(frame, _scale, lying);
    // The clips' speeds are in model metres, so 3 m/s at a scale of 1.5 is a pace of 2.
    const float pace = lying ? 0.0f : _motion.Speed() / _scale;
    // Dying takes 1.25 s at this rate. A knocked or rising animal holds a fixed value, and a
    // standing one goes back to 0.
    _death = dead ? Min(_death + DyingRate * frame.Dt, 1.0f) : (lying ? KnockedDeath : 0.0f);

    Reactions.FadeBlows(frame.Dt);
    _clips.Step(frame, Reactions, pace, AnimalView::ForceClip);
    // Fades after the clips have read it, so a new lunge reaches the director's threshold
    // undiminished.
    Reactions.FadeLunge(frame.Dt);

    PlaceRoot(frame, position, lying);
    PosePivot(frame, pace);
    BriefPosePass(frame, position, pace, lying);
}

void ImportedAnimal::PlaceRoot(const AnimalFrame& frame, Vector3 position, bool lying) {
    const Quaternion yaw = Quaternion::FromYaw(frame.Animal.Yaw);
    // Ground is sampled at 0.4 of the length before and behind the centre, and at half the width
    // to each side.
    const float halfLength = _scale * _def.Length * 0.4f, halfWidth = _scale * _def.Width * 0.5f;
    const float front = frame.GroundAt(position + yaw.Forward() * halfLength);
    const float back = frame.GroundAt(position - yaw.Forward() * halfLength);
    const float sideRise =
        frame.GroundAt(position + yaw.Right() * halfWidth) - frame.GroundAt(position - yaw.Right() * halfWidth);

    // The first placement takes the slope at once; later ones ease towards it, so a new body does
    // not start level and then tip.
    const float easing = std::exchange(_placed, true) ? DampFactor(TiltEasing, frame.Dt) : 1.0f;
    // Ground rising ahead gives a negative pitch: 0.3 m over 1.2 m is about -14 degrees. The roll
    // takes a third of the side slope and meets its limit at about 27 degrees.
    _pitch = Lerp(_pitch, Clamp(-Atan2Deg(front - back, 2.0f * halfLength), -SteepestPitch, SteepestPitch), easing);
    _roll = Lerp(_roll, Clamp(Atan2Deg(sideRise, 2.0f * halfWidth) * RollShare, -SteepestRoll, SteepestRoll), easing);

    if (lying) {
        // A lying body follows the ground's normal in full, without easing or limits.
        _root->SetPose(position.WithY(frame.GroundAt(position)),
                       Quaternion::FromTo(Vector3::Up, frame.GroundNormalAt(position)) * yaw);
    } else {
        // On a crest the ends lie lower than the middle, and taking the lower height keeps the
        // feet from hanging in the air.
        _root->SetPose(position.WithY(Min(position.Y, (front + back) * 0.5f)),
                       yaw * Quaternion::Euler(_pitch, 0.0f, _roll));
    }
}

// Acts out what the clips do not show.
void ImportedAnimal::PosePivot(const AnimalFrame& frame, float pace) const {
    Pose pose;
    if (const std::optional<float> cycle = _clips.CycleShare(); cycle && pace > 0.1f) {
        // Gives one dip a cycle, because the negative half of the sine is cut off. With a full
        // limp it peaks at share 0 when the death side is positive, and otherwise at 0.25.
        const float dip =
            frame.Knock.Limp * Max(std::sin((2.0f * *cycle + (_deathSide > 0.0f ? 0.5f : 0.0f)) * Pi), 0.0f);
        pose = {Vector3::Down * (_def.Height * 0.06f * dip),
                Quaternion::Euler(-3.0f * dip, 0.0f, 5.0f * dip * _deathSide)};
    }
    if (!_clips.CanAttack()) {
        const float reach = Reactions.LungeReach();
        // At a reach of 1 the body goes 0.3 forward and 0.08 up. A negative reach draws it back
        // without sinking it.
        pose.Position += {0.0f, Max(reach, 0.0f) * 0.08f, 0.3f * reach};
        pose.Rotation *= Quaternion::AngleAxis(-12.0f * reach, Vector3::Right);
    }
    // The roll is left out while the hit clip plays, or the wince would show twice. It still shows
    // when the animal runs too fast for that clip.
    if (!_clips.Wincing())
        pose.Rotation *= Quaternion::AngleAxis(6.0f * Reactions.FlinchWave() * Reactions.FlinchSide, Vector3::Forward);
    pose.Rotation *= Quaternion::AngleAxis(3.0f * Reactions.TwitchWave(), Vector3::Right);

    _pivot->SetLocalPose(pose);
    // For a dead animal, Health sets how much is left to see: 0.5 gives a scale of 0.925.
    _pivot->SetLocalScale(frame.Animal.Dead() ? Lerp(HarvestedScale, 1.0f, frame.Animal.Health) : 1.0f);
}

void ImportedAnimal::BriefPosePass(const AnimalFrame& frame, Vector3 position, float pace, bool lying) const {
    const bool grazing = !lying && frame.Animal.State == AnimalState::Graze && pace < FastestGrazingPace;
    // The neck is bowed only where no eating clip does it. At GrazeRate the full bow takes about
    // 0.8 s.
    const bool bowNeck = grazing && !_clips.CanEat() && InMoodToFeed(frame);
    _pose->Graze = MoveTowards(_pose->Graze, bowNeck ? 1.0f : 0.0f, GrazeRate * frame.Dt);
    _pose->Detail = Vector3::DistanceSq(position, frame.Eye) < Square(FeetRange) &&
                    MobileQuality::Current != MobileQuality::Tier::Low;
    // Only a pointer is handed over, so the field has to live until the pose pass has read it.
    _pose->Field = &frame.Field;
    // Foot placement would fight a jump, a lying body or a forced clip, so it is off for them.
    _pose->Feet = !lying && !_clips.Jumping() && AnimalView::ForceClip.empty();
    _pose->LookAt = lying ? std::nullopt : LookTarget(frame, position);
}

}  // namespace OstrelKethra::Client
