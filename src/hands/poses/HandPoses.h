// Hand-authored first-person poses, which replace the built-in hold of the items that have one. They come from the
// packaged resource, the player's data folder and the folder of the program, the later overriding the earlier item by
// item. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hands/rig/HandJoints.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::HandPoses {

inline constexpr std::string_view FileName = "HandPoses.json";
inline constexpr std::string_view ResourceName = "HandPoses";
inline constexpr float TriggerCurl = 0.35f;

struct HandShape {
    Vector3 Pos;  // Of the hand's grip frame on the item.
    Vector3 Euler;
    Vector3 Elbow;  // A hint, in the arms' frame.
    // With Offsets, corrections from -1 to 1 to the fingers as fitted to the item; without, curls from 0 to 1.
    FingerValues Fingers = AllFingers(1.0f);
    bool Trigger = false;
    bool Offsets = false;

    bool operator==(const HandShape&) const = default;

    // The finger values, with a curled index finger laid on the trigger if it belongs there.
    FingerValues Curls() const;
    // Hands the fingers back to the grip solver.
    void Refit();
};

struct ModePose {
    Vector3 ItemPos;  // In the camera's frame.
    Vector3 ItemEuler;
    HandShape Right;
    HandShape Left;

    bool operator==(const ModePose&) const = default;

    HandShape& Hand(bool left) { return left ? Left : Right; }
    const HandShape& Hand(bool left) const { return left ? Left : Right; }
};

struct Entry {
    ModePose Hip;
    ModePose Aim;

    bool operator==(const Entry&) const = default;

    ModePose& Mode(bool aiming) { return aiming ? Aim : Hip; }
    const ModePose& Mode(bool aiming) const { return aiming ? Aim : Hip; }
};

// Get has nothing for this item, so that its built-in hold shows.
inline ItemId Suppress = ItemId::Count;

// These load the store on first use. An entry stays where it is until it is removed or the store is loaded again, and
// a change to it is a change to the store.
Entry* Get(ItemId item);
bool Has(ItemId item);
void Set(ItemId item, const std::optional<Entry>& entry);

// Drops what was not saved. A source that cannot be read is logged and passed over.
void Load();

struct WriteResult {
    bool Written = false;
    std::string Status;  // For the user, with the paths or the error.
    std::string Path;    // Of an export.
};

// To the data folder, and beside the program if a file is there already.
WriteResult Save();
// Beside the program, or to the data folder on a phone.
WriteResult Export();
std::string ToJson();

// The paths of the two files; empty where there is no such place.
struct Places {
    std::string Persistent;
    std::string BesideProgram;
};

// For tests; without an argument, the usual places again. The store is loaded afresh.
void UsePlaces(std::optional<Places> places = {});

}  // namespace OstrelKethra::Client::HandPoses
