// The named points and parts of every weapon and tool that has a resource model, and the one rule that chooses between
// an item's part-assembled ("diy") and imported ("real") model.
//
// Points are metres in the model's frame: +Z towards the muzzle or the head, +Y up, +X right. A gun's origin is on its
// bore, a tool's is in the main hand.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared::WeaponAnchors {

inline constexpr std::string_view DiyFolder = "DiyWeapons";
inline constexpr std::string_view RealFolder = "RealWeapons";

// Names of the nodes in a model.
inline constexpr std::string_view Body = "Part_Body";
inline constexpr std::string_view Trigger = "Part_Trigger";
inline constexpr std::string_view Hammer = "Part_Hammer";
inline constexpr std::string_view Mag = "Part_Mag";
inline constexpr std::string_view Slide = "Part_Slide";
inline constexpr std::string_view Bolt = "Part_Bolt";
inline constexpr std::string_view Barrel = "Part_Barrel";
inline constexpr std::string_view Cylinder = "Part_Cylinder";
inline constexpr std::string_view Cover = "Part_Cover";
inline constexpr std::string_view Round = "Part_Round";
inline constexpr std::string_view String = "Part_String";
inline constexpr std::string_view StringRest = "Part_StringRest";
inline constexpr std::string_view LimbUp = "Part_LimbUp";
inline constexpr std::string_view LimbDown = "Part_LimbDown";
inline constexpr std::string_view StringNock = "StringNock";

// The groups that parts are combined into and move with.
inline constexpr std::string_view BodyRole = "Body";
inline constexpr std::string_view SlideRole = "Slide";
inline constexpr std::string_view MagRole = "Mag";
inline constexpr std::string_view ExtraRole = "Extra";

// A position or direction that a set may leave out.
struct Point {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    // Not given: the reader keeps its own default.
    constexpr bool IsZero() const { return X == 0.0f && Y == 0.0f && Z == 0.0f; }
    constexpr operator Vec3() const { return {X, Y, Z}; }
    constexpr bool operator==(const Point&) const = default;
    std::string ToString() const;
};

struct Part {
    std::string Name;
    std::string_view Role;
    Point Pivot;
};

struct Set {
    ItemId Item = ItemId::None;  // `None` for the quiver.
    std::string Model;           // The resource name within `Folder`.
    std::string_view Folder = DiyFolder;
    std::string Credit;  // Attribution of an imported model; empty when there is none.
    int Tris = 0;
    int TrisLod1 = 0;
    Point Grip;
    Point GripAxis;
    Point Support;
    Point SupportAxis;
    Point Muzzle;
    Point Trigger;
    Point Eject;     // On a crossbow, where the cocked string rests.
    Point EjectDir;  // Need not be a unit vector; zero when nothing is ejected.
    Point Strike;    // Where the edge or the striking face looks.
    Point MagOut;
    Point SlideTravel;
    Point Hinge;  // Of the "Extra" group.
    Point StockButt;
    Point SightRear;
    Point SightFront;
    Point TwistAxis;
    float TwistTurns = 0.0f;  // A rocket is screwed in with this many turns; 0 means pushed in.
    float ThreadLength = 0.0f;
    Point StringTipUp;    // On a crossbow, the left end.
    Point StringTipDown;  // On a crossbow, the right end.
    Point StringNock;
    Point ArrowRest;
    Point ArrowDraw;
    bool LocksOpen = false;
    std::vector<Part> Parts;  // The body first.

    bool IsReal() const { return Folder == RealFolder; }
    // Null when the model has no such part.
    const Part* Find(std::string_view name) const;
};

// Whether imported models are preferred. On by default.
bool UseReal();
void SetUseReal(bool use);

// Asks `exists` of every imported set whether its model can be loaded. The client calls this at start-up, before any
// model is built; until then no item counts as imported.
void FindImportedModels(const std::function<bool(const Set&)>& exists);

// The item is shown as its imported model: those are preferred, it has one, and the model is there. Everything that
// keeps per-model data chooses by this test.
bool IsImported(ItemId item);

// The table row that serves an item: the metal hatchet and pickaxe borrow the plain ones' sets.
int Index(ItemId item);

// The sets live as long as the program. Null when the item has none of that family.
const Set* GetDiy(ItemId item);
const Set* GetReal(ItemId item);
// The imported set when `IsImported`, else the part-assembled one.
const Set* Get(ItemId item);
bool Has(ItemId item);
const Set& Quiver();

}  // namespace OstrelKethra::Shared::WeaponAnchors
