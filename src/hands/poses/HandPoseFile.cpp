/*
 * Turns the hand poses into JSON text and back, holding no state between calls. Read checks the
 * nesting, parses the text and walks the items array, building each entry through ReadMode,
 * ReadHand and ReadVector, which fill in defaults for absent members. Write goes the other way
 * through the ToJson overloads. Both directions take the finger names from one table, so a name
 * changed there changes what is written and what is recognised.
 */
#include "hands/poses/HandPoseFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace OstrelKethra::Client::HandPoseFile {
namespace {

using HandPoses::HandShape;
using HandPoses::ModePose;

// Keeps the members in order, and writes numbers as the floats they are.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Written at the head of the text; Read does not look at it.
constexpr int Version = 1;
constexpr int Indent = 4;

// The order here is the order in the written text, and it differs from the order of the Finger
// values.
constexpr std::pair<const char*, int> FingerMembers[] = {{"thumb", Finger::Thumb},
                                                         {"index", Finger::Index},
                                                         {"middle", Finger::Middle},
                                                         {"ring", Finger::Ring},
                                                         {"pinky", Finger::Little}};

// contains is false for anything but an object, so at is reached only for a member that exists. A
// null counts as absent.
bool HasMember(const Json& object, const char* name) {
    return object.contains(name) && !object.at(name).is_null();
}

// An absent one reads as an object without members.
Json Member(const Json& object, const char* name) {
    return HasMember(object, name) ? object.at(name) : Json::object();
}

Vector3 ReadVector(const Json& object) {
    return {object.value("x", 0.0f), object.value("y", 0.0f), object.value("z", 0.0f)};
}

HandShape ReadHand(const Json& object) {
    HandShape hand{.Pos = ReadVector(Member(object, "pos")),
                   .Euler = ReadVector(Member(object, "euler")),
                   .Elbow = ReadVector(Member(object, "elbow")),
                   .Trigger = object.value("trigger", false),
                   .Offsets = object.value("offsets", false)};
    // The fallback is the hand's own value, so a finger that is not named stays at the default of
    // 1.
    for (const auto& [name, finger] : FingerMembers) hand.Fingers[finger] = object.value(name, hand.Fingers[finger]);
    return hand;
}

ModePose ReadMode(const Json& object) {
    return {ReadVector(Member(object, "itemPos")), ReadVector(Member(object, "itemEuler")),
            ReadHand(Member(object, "right")), ReadHand(Member(object, "left"))};
}

// A braced list whose elements are all pairs starting with a string becomes a JSON object, not an
// array.
Json ToJson(Vector3 vector) {
    return {{"x", vector.X}, {"y", vector.Y}, {"z", vector.Z}};
}

Json ToJson(const HandShape& hand) {
    Json object{{"pos", ToJson(hand.Pos)}, {"euler", ToJson(hand.Euler)}, {"elbow", ToJson(hand.Elbow)}};
    for (const auto& [name, finger] : FingerMembers) object[name] = hand.Fingers[finger];
    object["trigger"] = hand.Trigger;
    object["offsets"] = hand.Offsets;
    return object;
}

Json ToJson(const ModePose& mode) {
    return {{"itemPos", ToJson(mode.ItemPos)},
            {"itemEuler", ToJson(mode.ItemEuler)},
            {"right", ToJson(mode.Right)},
            {"left", ToJson(mode.Left)}};
}

// How deep arrays and objects nest, counting the brackets outside strings.
int Deepest(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            // Steps over the escaped character, so that the quote in \" does not end the string
            // and brackets after it are still taken as text.
            if (c == '\\') ++at;
            if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take this below zero. The parser stops at that same
            // bracket with an error, so a depth counted too low after it does not matter.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Entries Read(std::string_view text) {
    Entries entries;
    // The parser would throw for a blank text; here it simply holds no poses.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return entries;
    if (Deepest(text) > MostDepth) throw std::runtime_error("nested deeper than any hand pose");
    const Json items = Member(Json::parse(text), "items");
    if (!items.is_array()) return entries;

    for (const Json& object : items) {
        const Json name = Member(object, "item");
        const std::optional<ItemId> item = name.is_string() ? ParseEnum<ItemId>(name.get<std::string>()) : std::nullopt;
        // Count is a value of the enum but no item, and HandPoses::Suppress uses it for
        // suppressing nothing.
        if (!item || *item == ItemId::Count) continue;
        const ModePose hip = ReadMode(Member(object, "hip"));
        // Without an aim member the aim copies the hip, whereas an empty aim object gives a
        // default pose. If an item is listed twice, the later one wins.
        entries[*item] = {hip, HasMember(object, "aim") ? ReadMode(object.at("aim")) : hip};
    }
    return entries;
}

std::string Write(const Entries& entries) {
    // Starts as an array, so that an empty store writes [] instead of null.
    Json items = Json::array();
    for (const auto& [item, entry] : entries)
        items.push_back({{"item", NameOf(item)}, {"hip", ToJson(entry.Hip)}, {"aim", ToJson(entry.Aim)}});
    return Json{{"version", Version}, {"items", std::move(items)}}.dump(Indent);
}

}  // namespace OstrelKethra::Client::HandPoseFile
