#include "worldview/monuments/ShowcaseView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "base/Log.h"
#include "icons/models/IconModels.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/art/ModelSpawn.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/LodGroup.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "platform/scene/Time.h"
#include "settings/Settings.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"

namespace OstrelKethra::Client {
namespace {

constexpr float DriveRange = 90.0f;  // Metres: mannequins further away stand still.
constexpr int IdOffset = 60000;      // Mannequins' ids stay clear of players'.
// Metres beyond DriveRange where a mannequin's hands get their grip, which only what it holds in its demonstration
// needs: far enough that, one mannequin a frame, all have theirs before the camera arrives even closing in fast.
constexpr float GripLead = 50.0f;
// Screen height below which a table's item is not drawn: a few pixels, too small to make out, and otherwise every
// item of the hall would cost a draw from anywhere on the island.
constexpr float ItemCullHeight = 0.004f;
constexpr float LargestItemSide = 0.9f;            // Metres: a larger item is shrunk to it.
constexpr float SmallestItemSide = 0.2f;           // A smaller one is grown to it.
constexpr Vector3 MannequinBox{1.4f, 2.3f, 1.4f};  // Metres: a tall figure with a helmet, its arms out.
constexpr const char* NoModel = " (нет модели)";
// A hall's items are joined once the camera comes within where it would draw an item of this share of the largest's
// side, and some metres beyond, so that the join is done before it gets there even closing in fast. Further off only
// the longest items show, a few pixels tall, and they are drawn one by one: fewer draws than the joined meshes hold
// memory for.
constexpr float JoinSideShare = 0.5f;
constexpr float JoinLead = 50.0f;
constexpr double JoinSliceSeconds = 0.008;  // Of a frame's real time, so that a player walking by does not feel it.

const ModelEntry* Nth(const ModelList& list, int index) {
    if (list.empty()) return nullptr;
    for (int i = std::min(index, static_cast<int>(list.size()) - 1); i >= 0; --i) {
        if (list[static_cast<std::size_t>(i)].Valid()) return &list[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

Platform::Bounds BoundsOf(Node& object) {
    std::optional<Platform::Bounds> total;
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        const Platform::Bounds bounds = renderer->WorldBounds();
        if (total) {
            total->Encapsulate(bounds);
        } else {
            total = bounds;
        }
    }
    return total.value_or(Platform::Bounds(object.Position(), Vector3::Uniform(0.2f)));
}

}  // namespace

ShowcaseView::ShowcaseView(Node* parent, GameClient& client, const ArtLibrary* art, bool hideStill)
    : _hideStill(hideStill), _parent(parent), _client(client), _art(art) {
    for (const MonumentLayout& layout : client.Monuments) {
        if (layout.Place.Kind == MonumentKind::Showcase) _places.insert(_places.begin(), layout.Place);
    }
}

bool ShowcaseView::BuildSome(double until) {
    if (_round == Round::Seen && _places.empty()) {
        _round = Round::Unseen;
        _places.assign(_seenPlaces.rbegin(), _seenPlaces.rend());
        _seenPlaces.clear();
        _showcase = 0;
    }
    return BuildUntil(until);
}

bool ShowcaseView::LeaveUnseen(const Camera& camera, Vector3 eye, bool eyeKnown) {
    _ground = eyeKnown ? camera.Ground : nullptr;
    _firstEye = eye;
    _itemsUnseen = ItemsOutOfSight(camera, eye);
    int unseen = 0;
    for (const MonumentPlacement& place : _places) {
        for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) unseen += Unseen(exhibit, PlaceOf(exhibit, place));
    }
    Log::Info("Showcase: {} exhibits left for after the first frame", unseen);
    if (unseen > 0 && _round == Round::All && !_root) _round = Round::Seen;
    return _round == Round::Seen;
}

bool ShowcaseView::BuildUntil(double until) {
    const std::span<const Exhibit> exhibits = ShowcaseLayout::Exhibits();
    if (exhibits.empty()) _places.clear();
    while (!_places.empty()) {
        if (!_root) _root = Node::Create("Showcase", _parent);
        if (_nextExhibit < exhibits.size()) {
            Build(exhibits[_nextExhibit++], _places.back());
        } else if (_round == Round::Seen) {
            _seenPlaces.push_back(_places.back());
            NextShowcase();
        } else {
            Log::Info("Showcase: {} exhibits labelled", exhibits.size());
            NextShowcase();
            if (_places.empty()) _labels.Finish(_root);
        }
        if (Time::RealtimePrecise() >= until) break;
    }
    return _places.empty();
}

bool ShowcaseView::Built() const {
    return _places.empty() && _seenPlaces.empty();
}

void ShowcaseView::NextShowcase() {
    _nextExhibit = 0;
    _places.pop_back();
    ++_showcase;
}

TableItems& ShowcaseView::HallItems() {
    while (_tableItems.size() <= _showcase) _tableItems.push_back(std::make_unique<TableItems>(ItemCullHeight));
    return *_tableItems[_showcase];
}

bool ShowcaseView::AnyWithin(float range, float eyeX, float eyeZ) const {
    const std::span<const Exhibit> exhibits = ShowcaseLayout::Exhibits();
    return std::ranges::any_of(_places, [&](const MonumentPlacement& place) {
        return std::ranges::any_of(exhibits, [&](const Exhibit& exhibit) {
            return std::hypot(place.X + exhibit.X - eyeX, place.Z + exhibit.Z - eyeZ) < range;
        });
    });
}

// A table item is drawn while it stands taller than ItemCullHeight of the screen, its height taken as the camera's
// level-of-detail bias times its side over the view's height at its distance: this is how far the largest is drawn.
float ShowcaseView::ItemSight(const Camera& camera) {
    const float viewHeightPerMetre = 2.0f * TanDeg(camera.FieldOfView * 0.5f);
    return QualitySettings::Current().LodBias * LargestItemSide / (ItemCullHeight * viewHeightPerMetre);
}

bool ShowcaseView::ItemsOutOfSight(const Camera& camera, Vector3 eye) const {
    const float sight = ItemSight(camera);
    const std::span<const Exhibit> exhibits = ShowcaseLayout::Exhibits();
    return std::ranges::none_of(_places, [&](const MonumentPlacement& place) {
        return std::ranges::any_of(exhibits, [&](const Exhibit& exhibit) {
            return exhibit.Type == ExhibitType::Item &&
                   std::hypot(place.X + exhibit.X - eye.X, place.Z + exhibit.Z - eye.Z) <= sight;
        });
    });
}

// The camera leaves out of its view what the ground hides; a mannequin stands in a box that holds any of its poses.
bool ShowcaseView::Unseen(const Exhibit& exhibit, Vector3 at) const {
    if (exhibit.Type == ExhibitType::Item) return _itemsUnseen;
    if (exhibit.Type != ExhibitType::Character || !_ground) return false;
    return _ground->Hides(_firstEye, Bounds({at.X, at.Y + MannequinBox.Y / 2, at.Z}, MannequinBox));
}

Vector3 ShowcaseView::PlaceOf(const Exhibit& exhibit, const MonumentPlacement& place) const {
    const float x = place.X + exhibit.X;
    const float z = place.Z + exhibit.Z;
    const float y = place.Y - 0.05f;
    if (exhibit.Type == ExhibitType::Item || !_client.World) return {x, y, z};
    return {x, _client.World->GroundHeight(x, z, y + 1.5f), z};
}

void ShowcaseView::Build(const Exhibit& exhibit, const MonumentPlacement& place) {
    if (_round == Round::Unseen) {
        const SeenExhibit seen = _seen[_seenTaken++];
        if (seen.Built) return Label(exhibit, seen.Label);
    }
    const Vector3 at = PlaceOf(exhibit, place);
    if (_round == Round::Seen && Unseen(exhibit, at)) return _seen.push_back({.Built = false});
    bool shown = false;
    try {
        shown = Visual(exhibit, at, _art);
    } catch (const std::exception& error) {
        Log::Warning("Showcase №{}: {}", exhibit.Number, error.what());
    }
    const float labelFoot = exhibit.Type == ExhibitType::Item ? place.Y : at.Y;
    const LabelPlace label{.At = {at.X, labelFoot + exhibit.LabelY, at.Z}, .Shown = shown};
    if (_round == Round::Seen) return _seen.push_back({.Built = true, .Label = label});
    Label(exhibit, label);
}

bool ShowcaseView::Visual(const Exhibit& exhibit, Vector3 at, const ArtLibrary* art) {
    const Quaternion turn = Quaternion::FromYaw(exhibit.Yaw);
    switch (exhibit.Type) {
        case ExhibitType::Character: return Character(exhibit, at, turn);
        case ExhibitType::Item: return Item(exhibit, at);
        case ExhibitType::Foliage: return Foliage(exhibit, at, turn, art);
        default: return true;
    }
}

bool ShowcaseView::Character(const Exhibit& exhibit, Vector3 at, Quaternion turn) {
    const CharacterLibrary* library = CharacterLibrary::ValidInstance();
    if (!library) return false;
    const CharacterEntry* entry = nullptr;
    if (exhibit.A >= 0 && exhibit.A < static_cast<int>(ShowcaseLayout::CharacterNames.size())) {
        for (const CharacterEntry& candidate : library->Characters) {
            if (candidate.Name == ShowcaseLayout::CharacterNames[static_cast<std::size_t>(exhibit.A)] &&
                CharacterLibrary::Usable(&candidate))
                entry = &candidate;
        }
    }
    if (!entry && exhibit.A >= 0 && exhibit.A < static_cast<int>(library->Characters.size()) &&
        CharacterLibrary::Usable(&library->Characters[static_cast<std::size_t>(exhibit.A)]))
        entry = &library->Characters[static_cast<std::size_t>(exhibit.A)];
    if (!entry) return false;
    Node* holder = Node::Create("Exhibit " + std::to_string(exhibit.Number), _root, at, turn);
    PlayerAvatar* avatar = PlayerAvatar::Create(*entry, library->Controller, holder, exhibit.Number + IdOffset,
                                                PlayerAvatar::GripMade::Later);
    if (!avatar) return false;
    Mannequin mannequin;
    mannequin.Holder = Handle<Node>(holder);
    mannequin.Avatar = Handle<PlayerAvatar>(avatar);
    mannequin.Pos = at;
    mannequin.Body.Id = exhibit.Number + IdOffset;
    mannequin.Body.X = at.X;
    mannequin.Body.Y = at.Y;
    mannequin.Body.Z = at.Z;
    mannequin.Body.Yaw = exhibit.Yaw;
    if (AvatarEquipment* gear = avatar->Gear()) gear->FaceMaskAllowed = exhibit.B != 0;
    if (exhibit.B == ShowcaseLayout::MaskOpenHelmet) mannequin.Body.Wear[0] = ItemId::BoneHelmet;
    if (exhibit.B == ShowcaseLayout::MaskClosedHelmet) mannequin.Body.Wear[0] = ItemId::MetalHelmet;
    mannequin.Body.GearVersion = exhibit.B + 1;
    _people.push_back(std::move(mannequin));
    return true;
}

bool ShowcaseView::Item(const Exhibit& exhibit, Vector3 at) {
    Node* model = IconModels::Build(IconModels::Key(static_cast<ItemId>(exhibit.A)));
    if (!model) return false;
    model->SetName("Exhibit " + std::to_string(exhibit.Number));
    model->SetParent(_root);
    const Platform::Bounds before = BoundsOf(*model);
    const float side = before.Size().MaxComponent();
    const float scale = side > LargestItemSide                    ? LargestItemSide / side
                        : side > 1e-4f && side < SmallestItemSide ? SmallestItemSide / side
                                                                  : 1.0f;
    model->SetLocalScale(model->LocalScale() * scale);
    const Platform::Bounds after = BoundsOf(*model);
    const Vector3 rest{at.X, at.Y + ShowcaseLayout::TableTop + 0.01f, at.Z};
    const Vector3 bottomCentre{after.Center.X, after.Min().Y, after.Center.Z};
    model->SetPosition(model->Position() + (rest - bottomCentre));
    CullWhenTiny(*model);
    HallItems().Add(*model);
    return true;
}

// Models placed from the art have their levels of detail switched off, to show only the finest; they are culled too.
void ShowcaseView::CullWhenTiny(Node& model) {
    if (std::ranges::any_of(model.GetComponentsInChildren<LodGroup>(), &LodGroup::Enabled)) return;
    LodLevel level{.ScreenHeight = ItemCullHeight};
    for (Renderer* renderer : model.GetComponentsInChildren<Renderer>()) level.Renderers.emplace_back(renderer);
    model.AddComponent<LodGroup>(std::vector{std::move(level)});
}

bool ShowcaseView::Foliage(const Exhibit& exhibit, Vector3 at, Quaternion turn, const ArtLibrary* art) {
    if (!art) return false;
    const ModelEntry* entry = nullptr;
    float scale = 1.2f;
    float height = at.Y;
    ModelSpawn::Lods lods = ModelSpawn::PropLods;
    switch (static_cast<FoliageExhibit>(exhibit.A)) {
        case FoliageExhibit::Fern:
            entry = Nth(art->Ferns, exhibit.B);
            lods = ModelSpawn::SmallLods;
            break;
        case FoliageExhibit::Stump:
            entry = &art->Stump;
            scale = ShowcaseLayout::StumpScale;
            break;
        case FoliageExhibit::Boulder:
            entry = Nth(art->Closed(art->Boulders), exhibit.B);
            scale = ShowcaseLayout::BoulderScale;
            height -= ShowcaseLayout::BoulderSink;
            lods = ModelSpawn::RockLods;
            break;
        case FoliageExhibit::DeadTrunk:
            entry = Nth(art->DeadTrunks, exhibit.B);
            scale = ShowcaseLayout::TrunkScale;
            height -= ShowcaseLayout::TrunkSink;
            break;
        default: entry = Nth(art->Saplings, exhibit.B);
    }
    if (!entry || !entry->Valid()) return false;
    ModelSpawn::Place(*entry, _root, {at.X, height, at.Z}, turn, Vector3::Uniform(scale), lods, true);
    return true;
}

void ShowcaseView::Label(const Exhibit& exhibit, const LabelPlace& place) {
    const std::string name = place.Shown ? exhibit.Name : exhibit.Name + NoModel;
    _labels.Add(place.At, std::to_string(exhibit.Number), name, exhibit.Small);
}

void ShowcaseView::ReadyPeople() {
    for (; _peopleReadied < _people.size(); ++_peopleReadied) {
        if (PlayerAvatar* avatar = _people[_peopleReadied].Avatar.Get()) ReadyDemo(*avatar);
    }
}

// A hall whose join has begun is joined to the end, wherever the camera goes meanwhile.
void ShowcaseView::JoinNearItems(const Camera& camera, Vector3 eye) {
    const float range = ItemSight(camera) * JoinSideShare + JoinLead;
    const double until = Time::RealtimePrecise() + JoinSliceSeconds;
    for (const std::unique_ptr<TableItems>& items : _tableItems) {
        if (!items->Waiting() || (!items->JoinBegun() && items->DistanceSq(eye) >= range * range)) continue;
        while (!items->JoinSome(_root)) {
            if (Time::RealtimePrecise() >= until) return;
        }
    }
}

// One mannequin a frame within the lead, and at once any that the camera has come near enough to drive.
void ShowcaseView::ReadyNearGrips(Vector3 eye) {
    constexpr float gripRange = DriveRange + GripLead;
    bool readied = false;
    for (Mannequin& mannequin : _people) {
        PlayerAvatar* avatar = mannequin.Avatar.Get();
        if (!avatar || avatar->Grip()) continue;
        const float distanceSq = Vector3::DistanceSq(mannequin.Pos, eye);
        if (distanceSq >= gripRange * gripRange || (readied && distanceSq >= DriveRange * DriveRange)) continue;
        avatar->ReadyGrip();
        readied = true;
    }
}

void ShowcaseView::Update(const Camera* camera) {
    if (!_root || !camera || !Built()) return;  // The labels and mannequins move once all are built.
    const Vector3 eye = camera->GetNode()->Position();
    JoinNearItems(*camera, eye);
    _labels.Update(eye);
    ReadyNearGrips(eye);
    const float dt = Platform::Time::DeltaTime();
    for (Mannequin& mannequin : _people) {
        PlayerAvatar* avatar = mannequin.Avatar.Get();
        if (!avatar) continue;
        const bool near = Vector3::DistanceSq(mannequin.Pos, eye) < DriveRange * DriveRange;
        Node* holder = mannequin.Holder.Get();
        if (_hideStill && holder && holder->ActiveSelf() != near) holder->SetActive(near);
        if (!near) continue;
        Demo(mannequin, dt);
        avatar->Drive(mannequin.Body, mannequin.Pos, dt, eye, Settings::IsMobile());
    }
}

}  // namespace OstrelKethra::Client
