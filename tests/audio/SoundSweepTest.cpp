// Every sound the game makes, raised one at a time through the game's own sound and the generated bank, at each
// distance and on each side of the listener, and heard as it leaves for the device. Each one must be heard near and
// never past the farthest reach of any sound, lie on the side it comes from, grow no louder as it goes away, stay
// below full scale and end.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "AudioFixture.h"
#include "audio/mixer/AmbienceBeds.h"
#include "content/sounds/Sounds.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/math/Rand.h"
#include "shared/vehicles/VehicleFlags.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/collision/Solid.h"
#include "support/Rendering.h"

namespace OstrelKethra::Client {
namespace {

constexpr int FramesPerSecond = 60;
constexpr float Frame = 1.0f / FramesPerSecond;
constexpr int FrameSamples = AudioOutputRate / FramesPerSecond;
constexpr float EarHeight = StagedClient::GroundLevel + 1.6f;
constexpr float Silent = 0.001f;           // -60 dBFS: below it a frame holds nothing heard.
constexpr float QuietAfter = 1.5f;         // Seconds of silence that end a sound.
constexpr float LongestSound = 10.0f;      // Seconds; no one-shot in the bank or loop let go lasts longer.
constexpr float LouderAwayAllowed = 3.0f;  // dB: variants and pitch jitter differ from play to play.
constexpr float BeyondEveryRange = 600.0f;
constexpr float Distances[] = {2.0f, 12.0f, 40.0f, 120.0f, BeyondEveryRange};
constexpr float AnimalBelow = 0.6f;      // An animal cries from a metre above the ground.
constexpr float LevelOffAllowed = 1.5f;  // dB from the near curve, for a sound of one layer.
constexpr int RemoteShooter = 201, RemoteWalker = 202, FirstVehicle = 400, FirstFire = 800;

struct Heard {
    float Peak = 0.0f;
    float ClipPeak = 0.0f;           // Of the first clip played.
    double Left = 0.0, Right = 0.0;  // Summed energy of each side.
    float Seconds = 0.0f;            // From the event to the last frame above silence.
    int AtFullScale = 0;

    bool Audible() const { return Peak > Silent; }
    float PeakDb() const { return 20.0f * std::log10(std::max(Peak, 1e-6f)); }
    float Pan() const { return Left + Right > 0.0 ? static_cast<float>((Right - Left) / (Right + Left)) : 0.0f; }
};

// One event, raised at a point; a sound that the player holds (a loop) is let go after `Hold` seconds.
struct Event {
    std::string Name;
    bool Positional;
    std::function<void(Vector3)> Raise;
    float Hold = 0.0f;
    std::function<void()> Release = [] {};
    // A sound of one layer is heard by the near curve over its range, from this far below the ear; 0: not judged.
    float Range = 0.0f;
    float Below = 0.0f;
};

class SoundSweepTest : public AudioFixture {
protected:
    void SetUp() override {
        Rand::Seed(7);
        RegisterSounds();
        // The beds of wind and birds play all the time; silent, they leave each event heard alone.
        std::vector<std::string> beds;
        for (const std::string_view bed : AmbienceBeds::Groups) beds.push_back(fmt::format("{}_1", bed));
        Start({beds[0], beds[1], beds[2], beds[3]});
        Ear->SetLocalPosition({0.0f, EarHeight, 0.0f});
        Ear->AddComponent<AudioListener>();
    }

    // Mixes one frame and adds it to what was heard, `at` seconds after the event.
    void MixFrame(Heard& heard, float at) {
        Testing::StepFrame(Frame);
        Mixer::Instance().Mix(_frame);
        float peak = 0.0f;
        for (std::size_t i = 0; i < _frame.size(); i += 2) {
            const float left = _frame[i], right = _frame[i + 1];
            heard.Left += left * left;
            heard.Right += right * right;
            peak = std::max({peak, std::abs(left), std::abs(right)});
            heard.AtFullScale += (std::abs(left) >= 1.0f) + (std::abs(right) >= 1.0f);
        }
        heard.Peak = std::max(heard.Peak, peak);
        if (peak > Silent) heard.Seconds = at;
    }

    Heard Listen(const Event& event, std::optional<Vector3> at) {
        Heard heard;
        Audio->ClearRecent();
        const Vector3 where = at.value_or(Ear->Position());
        event.Raise(where);
        bool released = false;
        for (float t = 0.0f; t < LongestSound + QuietAfter + event.Hold; t += Frame) {
            if (t < event.Hold) {
                event.Raise(where);
            } else if (!released) {
                event.Release();
                released = true;
            } else if (t - std::max(heard.Seconds, event.Hold) > QuietAfter) {
                break;
            }
            MixFrame(heard, t);
        }
        if (!released) event.Release();
        heard.ClipPeak = FirstClipPeak();
        // Let the ducking come back up, so that the next event is heard at its own level.
        for (int i = 0; i < 4 * FramesPerSecond && Audio->Ducking() < 0.999f; ++i) MixFrame(_settle, 0.0f);
        return heard;
    }

    // The peak of the first clip the ring names, whatever variant and level it was made at.
    float FirstClipPeak() const {
        const std::string recent = Audio->RecentClips();
        const std::size_t arrow = recent.find(" -> "), slash = recent.find('/', arrow), at = recent.find(" @", slash);
        if (arrow == std::string::npos || slash == std::string::npos || at == std::string::npos) return 0.0f;
        const auto clip = Resources::Load<AudioClip>("Audio/" + recent.substr(slash + 1, at - slash - 1));
        if (!clip) return 0.0f;
        int peak = 0;
        for (const std::int16_t sample : clip->Samples().Values) peak = std::max(peak, std::abs(int{sample}));
        return static_cast<float>(peak) / 32767.0f;
    }

    GameClient& Game() { return Staged.Game; }

    void Fx(FxKind kind, Vector3 at, int source) { Game().Fx.Raise(kind, Vec3{at.X, at.Y, at.Z}, source); }

    // The vehicle of that kind, driven with its engine or rotor full or left standing; it stays where it was left.
    void Drive(VehicleKind kind, Vector3 at, bool driven) {
        auto& vehicle = Game().Vehicles[FirstVehicle + static_cast<int>(kind)];
        if (!vehicle) {
            vehicle = std::make_shared<ClientVehicle>();
            vehicle->Id = FirstVehicle + static_cast<int>(kind);
            vehicle->Kind = kind;
            vehicle->Visible = true;
        }
        vehicle->Flags = driven ? VehicleFlags::Driven : 0;
        vehicle->State.Rotor = driven ? 1.0f : 0.0f;
        if (driven) vehicle->State.Pos = Vec3{at.X, StagedClient::GroundLevel, at.Z};
    }

    // The fire of that kind, lit where it stands or put out; it stays where it was put out.
    void Light(StructureKind kind, Vector3 at, bool lit) {
        StructurePtr& piece = Game().Structures->All[FirstFire + static_cast<int>(kind)];
        if (!piece) {
            piece = std::make_shared<Structure>();
            piece->Id = FirstFire + static_cast<int>(kind);
            piece->Kind = kind;
            piece->Lock = 100;
        }
        piece->Open = lit;
        if (lit) piece->X = at.X, piece->Y = StagedClient::GroundLevel, piece->Z = at.Z;
    }

    // Another player, seen first where the walk starts and then a frame's walk further on each time.
    void Walker(Vector3 at, float speed, bool crouched) {
        auto& player = Game().Players[RemoteWalker];
        if (!player) {
            player = std::make_shared<RemotePlayer>(RemotePlayer{
                .Id = RemoteWalker, .Visible = true, .X = at.X, .Y = StagedClient::GroundLevel, .Z = -speed});
        }
        player->Crouched = crouched;
        player->Z += speed * Frame;
    }

    // A player holding the gun stands where the shot comes from.
    void Shooter(ItemId gun, Vector3 at) {
        Game().Players[RemoteShooter] = std::make_shared<RemotePlayer>(
            RemotePlayer{.Id = RemoteShooter, .Held = gun, .Visible = true, .X = at.X, .Y = at.Y, .Z = at.Z});
    }

    std::vector<Event> Events();

    // A new animal for each case, whose calls on a timer of its own come seconds after it is seen.
    int _animal = 300;
    std::vector<float> _frame = std::vector<float>(FrameSamples * AudioOutputChannels);
    Heard _settle;
};

std::vector<Event> SoundSweepTest::Events() {
    std::vector<Event> events;
    const auto positional = [&](std::string name, std::function<void(Vector3)> raise, float range = 0.0f,
                                float below = 0.0f) {
        events.push_back({std::move(name), true, std::move(raise), 0.0f, [] {}, range, below});
    };
    const auto own = [&](std::string name, std::function<void()> raise) {
        events.push_back({std::move(name), false, [raise = std::move(raise)](Vector3) { raise(); }});
    };
    constexpr int Stranger = 250;
    // The effects of one layer with their ranges; those with none play several layers, or at a point moved onto what
    // they hit, and are not held to the near curve.
    constexpr std::pair<FxKind, float> Effects[] = {
        {FxKind::Swing, 18.0f},         {FxKind::HitNode, 70.0f},     {FxKind::HitStructure, 75.0f},
        {FxKind::HitPlayer, 35.0f},     {FxKind::HitAnimal, 35.0f},   {FxKind::Harvest, 30.0f},
        {FxKind::Heal, 15.0f},          {FxKind::Drink, 15.0f},       {FxKind::BulletBody, 40.0f},
        {FxKind::BulletHead, 40.0f},    {FxKind::TurretAlert, 35.0f}, {FxKind::Explosion, 0.0f},
        {FxKind::HeavyExplosion, 0.0f}, {FxKind::Upgrade, 0.0f},      {FxKind::BulletWood, 0.0f},
        {FxKind::BulletStone, 0.0f},    {FxKind::BulletMetal, 0.0f},  {FxKind::BulletDirt, 0.0f},
        {FxKind::ArrowStick, 0.0f}};
    for (const auto& [kind, range] : Effects)
        positional(
            std::string(NameOf(kind)), [this, kind](Vector3 at) { Fx(kind, at, Stranger); }, range);
    for (const ItemId gun : {ItemId::Pistol, ItemId::HeavyPistol, ItemId::Smg, ItemId::AssaultRifle, ItemId::MachineGun,
                             ItemId::Rifle, ItemId::PipeGun, ItemId::RocketLauncher, ItemId::FlareGun}) {
        positional(fmt::format("shot {}", NameOf(gun)), [this, gun](Vector3 at) {
            Shooter(gun, at);
            Fx(FxKind::Shot, at, RemoteShooter);
        });
        positional(fmt::format("reload {}", NameOf(gun)), [this, gun](Vector3 at) {
            Shooter(gun, at);
            Fx(FxKind::Reload, at, RemoteShooter);
        });
        own(fmt::format("own shot {}", NameOf(gun)), [gun] { GameAudio::OwnShot(gun, false, 10); });
        own(fmt::format("own reload {}", NameOf(gun)), [gun] { GameAudio::Reload(gun, 2.0f, true); });
    }
    for (const ItemId bow : {ItemId::Bow, ItemId::Crossbow}) {
        positional(fmt::format("string {}", NameOf(bow)), [this, bow](Vector3 at) {
            Shooter(bow, at);
            Fx(FxKind::BowShot, at, RemoteShooter);
        });
    }
    positional("guard shot", [this](Vector3 at) { Fx(FxKind::Shot, at, 1048576 + 5); });
    positional(
        "animal attack",
        [this](Vector3 at) {
            Staged.AddAnimal(++_animal, AnimalKind::Wolf, at.X, at.Z);
            Fx(FxKind::AnimalAttack, at, _animal);
        },
        60.0f, AnimalBelow);
    events.back().Release = [this] { Game().Animals.erase(_animal); };
    positional(
        "own blow", [](Vector3 at) { GameAudio::OwnHit(at, "melee_wood"); }, 60.0f);
    positional(
        "tree landed", [](Vector3 at) { GameAudio::TreeLanded(at); }, 110.0f);
    positional(
        "charge beep", [](Vector3 at) { GameAudio::ChargeBeep(ItemId::Satchel, at); }, 30.0f);
    positional(
        "charge lands", [](Vector3 at) { GameAudio::ChargeLands(at); }, 18.0f);
    positional("build", [this](Vector3 at) {
        auto piece = std::make_shared<Structure>();
        piece->Id = 500;
        piece->Kind = StructureKind::Wall;
        piece->X = at.X, piece->Y = StagedClient::GroundLevel, piece->Z = at.Z;
        Game().StructureAdded.Raise(*piece);
    });
    for (const AnimalKind kind : {AnimalKind::Boar, AnimalKind::Deer, AnimalKind::Wolf, AnimalKind::Bear}) {
        positional(
            fmt::format("{} hurt", NameOf(kind)),
            [this, kind](Vector3 at) {
                if (!Game().Animals.contains(_animal))
                    Staged.AddAnimal(++_animal, kind, at.X, at.Z, AnimalFlags::Male | AnimalFlags::Hurt);
            },
            50.0f, AnimalBelow);
        events.back().Hold = 0.3f;
        events.back().Release = [this] { Game().Animals.erase(_animal); };
    }
    positional("fuse", [](Vector3 at) { GameAudio::ChargeFuse(600, at); });
    events.back().Hold = 2.0f;
    for (const VehicleKind kind : {VehicleKind::Buggy, VehicleKind::Truck, VehicleKind::Minicopter}) {
        // Driven for two seconds, then left standing where it is: its loops must end.
        positional(fmt::format("driven {}", NameOf(kind)), [this, kind](Vector3 at) { Drive(kind, at, true); });
        events.back().Hold = 2.0f;
        events.back().Release = [this, kind] { Drive(kind, Ear->Position(), false); };
    }
    // A campfire, a furnace and a smelter at full heat lit for two seconds and then put out: their fire must end.
    for (const StructureKind kind : {StructureKind::Campfire, StructureKind::Furnace, StructureKind::Smelter}) {
        positional(fmt::format("lit {}", NameOf(kind)), [this, kind](Vector3 at) { Light(kind, at, true); });
        events.back().Hold = 2.0f;
        events.back().Release = [this, kind] { Light(kind, Ear->Position(), false); };
    }
    // Another player walks, sprints or crouches past for two seconds, along the line the ear looks down.
    for (const auto& [gait, speed, crouched] :
         {std::tuple{"walks", 4.5f, false}, {"sprints", 7.0f, false}, {"crouches", 2.2f, true}}) {
        positional(fmt::format("another player {}", gait),
                   [this, speed, crouched](Vector3 at) { Walker(at, speed, crouched); });
        events.back().Hold = 2.0f;
        events.back().Release = [this] { Game().Players.erase(RemoteWalker); };
    }
    own("dry fire", [] { GameAudio::DryFire(); });
    own("swing", [] { GameAudio::Swing(ItemId::Hatchet); });
    own("keypad accepted", [] { GameAudio::Keypad(1); });
    own("keypad refused", [] { GameAudio::Keypad(2); });
    own("keypad key", [] { GameAudio::Keypad(0); });
    own("click", [] { GameAudio::Click(); });
    own("craft", [] { GameAudio::Craft(); });
    own("pickup", [this] { Game().Gained.Raise(ItemId::Wood, 5, false); });
    own("own heal", [this] { Fx(FxKind::Heal, Ear->Position(), StagedClient::OwnId); });
    return events;
}

struct Row {
    const Event& Of;
    float Distance;  // Metres; 0 for a sound heard at the ear.
    float Side;      // +1 on the right, -1 on the left.
    Heard What;

    // The heard gain over the clip's own level, in dB.
    float GainDb() const { return What.PeakDb() - 20.0f * std::log10(std::max(What.ClipPeak, 1e-6f)); }
    // What the near curve gives this far away, in dB, for a sound of one layer.
    float CurveDb() const {
        const float distance = std::hypot(Distance, Of.Below);
        return 20.0f * std::log10(std::max(GameAudio::NearCurve().Evaluate(distance / Of.Range), 1e-6f));
    }
};

std::string Describe(const Row& row) {
    return fmt::format("{} at {} m {}: {} peak {:.2f} dBFS, pan {:.2f}, {:.2f} s, {} samples at full scale",
                       row.Of.Name, row.Distance, row.Side > 0 ? "right" : "left",
                       row.What.Audible() ? "heard" : "silent", row.What.PeakDb(), row.What.Pan(), row.What.Seconds,
                       row.What.AtFullScale);
}

// How many rows a positional row lies after its event's nearest on the same side.
std::size_t IndexFromNearest(const Row& row) {
    return static_cast<std::size_t>(std::ranges::find(Distances, row.Distance) - std::begin(Distances));
}

TEST_F(SoundSweepTest, EveryEventAtEveryDistanceAndSideIsHeardWhereItComesFromAndEnds) {
    const std::vector<Event> events = Events();
    std::vector<Row> rows;
    for (const Event& event : events) {
        if (!event.Positional) {
            rows.push_back({event, 0.0f, 1.0f, Listen(event, {})});
            continue;
        }
        for (const float side : {1.0f, -1.0f}) {
            for (const float distance : Distances) {
                const Vector3 at{side * distance, EarHeight, 0.0f};
                rows.push_back({event, distance, side, Listen(event, at)});
            }
        }
    }
    for (const Row& row : rows) std::cout << Describe(row) << "\n";

    float worstLevelOff = 0.0f;
    float worstPeak = 0.0f, longest = 0.0f, worstLouderAway = -100.0f, worstSideways = 1.0f, worstCentre = 0.0f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const Heard& what = row.What;
        SCOPED_TRACE(Describe(row));
        worstPeak = std::max(worstPeak, what.Peak);
        longest = std::max(longest, what.Seconds);
        EXPECT_EQ(what.AtFullScale, 0);
        EXPECT_LE(what.Peak, PeakLimiter::Ceiling);
        EXPECT_LT(what.Seconds, LongestSound);
        if (row.Distance == 0.0f || row.Distance == Distances[0]) {
            EXPECT_TRUE(what.Audible());
        }
        if (row.Distance == BeyondEveryRange) {
            EXPECT_FALSE(what.Audible());
        }
        if (row.Distance == 0.0f) {
            worstCentre = std::max(worstCentre, std::abs(what.Pan()));
            EXPECT_LT(std::abs(what.Pan()), 0.05f);
            continue;
        }
        if (what.Audible()) {
            worstSideways = std::min(worstSideways, row.Side * what.Pan());
            EXPECT_GT(row.Side * what.Pan(), 0.0f);
        }
        if (row.Distance != Distances[0] && rows[i - 1].What.Audible()) {
            const float louder = what.PeakDb() - rows[i - 1].What.PeakDb();
            worstLouderAway = std::max(worstLouderAway, louder);
            EXPECT_LE(louder, LouderAwayAllowed) << "farther than " << rows[i - 1].Distance << " m";
        }
        const Row& nearest = rows[i - IndexFromNearest(row)];
        if (row.Of.Range > row.Distance && row.Distance != Distances[0] && what.Audible() && nearest.What.Audible()) {
            const float off = (row.GainDb() - nearest.GainDb()) - (row.CurveDb() - nearest.CurveDb());
            if (std::abs(off) > std::abs(worstLevelOff)) worstLevelOff = off;
            EXPECT_LE(std::abs(off), LevelOffAllowed) << "against the near curve from " << nearest.Distance << " m";
        }
    }
    std::cout << fmt::format(
        "{} cases; worst peak {:.2f} dBFS (limit {:.2f}), longest {:.2f} s (limit {:.2f}), most louder farther away "
        "{:.2f} dB (limit {:.2f}), least toward its side {:.2f} (above 0), most off centre at the ear {:.2f} (limit "
        "0.05), most off the near curve {:.2f} dB (limit {:.2f})\n",
        rows.size(), 20.0f * std::log10(worstPeak), 20.0f * std::log10(PeakLimiter::Ceiling), longest, LongestSound,
        worstLouderAway, LouderAwayAllowed, worstSideways, worstCentre, worstLevelOff, LevelOffAllowed);
}

// What one floor is made of, and the steps it must give.
struct Floor {
    std::string_view Name;
    std::optional<SolidKind> Kind;    // None: the terrain.
    std::optional<BuildGrade> Grade;  // For a piece of the structure table.
    std::optional<StructureKind> Piece;
    std::string_view Step;
};

const Floor Floors[] = {
    {"open ground", {}, {}, {}, "grass"},
    {"straw foundation", SolidKind::Structure, BuildGrade::Straw, StructureKind::Foundation, "wood"},
    {"wood foundation", SolidKind::Structure, BuildGrade::Wood, StructureKind::Foundation, "wood"},
    {"stone foundation", SolidKind::Structure, BuildGrade::Stone, StructureKind::Foundation, "stone"},
    {"metal foundation", SolidKind::Structure, BuildGrade::Metal, StructureKind::Foundation, "metal"},
    {"steel foundation", SolidKind::Structure, BuildGrade::Steel, StructureKind::Foundation, "metal"},
    {"barrel", SolidKind::Structure, {}, StructureKind::Barrel, "metal"},
    {"piece not in the table", SolidKind::Structure, {}, {}, "wood"},
    {"rock", SolidKind::Node, {}, {}, "stone"},
    {"vehicle", SolidKind::Vehicle, {}, {}, "metal"},
};

TEST_F(SoundSweepTest, EveryFloorGivesTheStepsOfItsOwnSurface) {
    constexpr float Speed = 4.5f, Seconds = 2.0f, Top = 0.5f;  // Metres a second, and above the ground.
    constexpr float Stride = 1.32f;                            // At that speed.
    GameClient& c = Game();
    for (std::size_t i = 0; i < std::size(Floors); ++i) {
        const Floor& floor = Floors[i];
        SCOPED_TRACE(floor.Name);
        const int id = 700 + static_cast<int>(i);
        const float x0 = 40.0f * static_cast<float>(i), ground = StagedClient::GroundLevel;
        const bool raised = floor.Kind.has_value();
        if (raised) {
            c.World->Add(Solid::Box(*floor.Kind, id, x0 - 1.0f, x0 + 12.0f, ground - 1.0f, ground + Top, -2.0f, 2.0f));
        }
        if (floor.Piece) {
            auto piece = std::make_shared<Structure>();
            piece->Id = id;
            piece->Kind = *floor.Piece;
            piece->Grade = floor.Grade.value_or(BuildGrade::Wood);
            piece->X = x0 + 5.0f, piece->Y = ground + Top, piece->Z = 0.0f;
            c.Structures->All[id] = piece;
        }
        Audio->ClearRecent();
        c.Motor.Grounded = true;
        c.Motor.Swimming = false;
        c.Motor.VelY = 0.0f;
        for (float t = 0.0f; t < Seconds; t += Frame) {
            c.RenderX = x0 + Speed * t;
            c.RenderY = ground + (raised ? Top : 0.0f);
            c.RenderZ = 0.0f;
            Testing::StepFrame(Frame);
        }
        const std::string recent = Audio->RecentClips();
        int steps = 0, wrong = 0;
        for (std::size_t at = recent.find("my step "); at != std::string::npos; at = recent.find("my step ", at + 1)) {
            ++steps;
            wrong += !recent.substr(at).starts_with(fmt::format("my step {} -> step_{}/", floor.Step, floor.Step));
        }
        std::cout << fmt::format("{}: {} steps, {} not on {}\n", floor.Name, steps, wrong, floor.Step);
        const int strides = static_cast<int>(Speed * (Seconds - Frame) / Stride);
        EXPECT_GE(steps, strides - 1) << recent;
        EXPECT_LE(steps, strides + 1) << recent;
        EXPECT_EQ(wrong, 0) << recent;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
