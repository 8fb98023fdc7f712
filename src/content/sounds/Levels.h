// How loud each kind of generated sound is made, before the game's own volumes: a level chosen for the kind, so that
// steps on one surface are not louder than on another by accident, and guns stand above tools and tools above the
// interface. A clip's level is that of its loudest 50 ms; a kind's peak cap keeps sharp sounds from clipping.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace OstrelKethra::Client::Sounds {

enum class SoundKind : std::uint8_t {
    Gun,
    GunFar,
    Blast,
    Break,
    Impact,
    Structure,
    Voice,
    Handling,
    Movement,
    Step,
    Machine,
    Ambience,
    Interface,
};

struct KindLevel {
    SoundKind Kind;
    std::string_view Name;
    float MomentDb;  // The level of the loudest 50 ms, in dB of full scale.
    float Peak;      // No sample above this; a sharp sound that would pass it is made quieter instead.
    std::string_view Why;
};

inline constexpr std::array<KindLevel, 13> LevelTable = {{
    {SoundKind::Gun, "gun, near", -11.0f, 0.9f, "the loudest thing a player makes; the crack sets the peak"},
    {SoundKind::GunFar, "gun, far", -11.0f, 0.85f,
     "heard alone from afar, where its volume is already lowered by distance; under the near report up close"},
    {SoundKind::Blast, "blast", -11.0f, 0.9f, "a rocket or charge: a gunshot's peak, and far longer"},
    {SoundKind::Break, "break", -12.0f, 0.9f, "something giving way: heavy, but below a gunshot"},
    {SoundKind::Impact, "impact", -13.0f, 0.9f, "a bullet or a blow landing: clear under the shot that caused it"},
    {SoundKind::Structure, "structure", -14.0f, 0.85f, "doors, building and upgrades: plainly heard, never startling"},
    {SoundKind::Voice, "voice", -13.0f, 0.85f, "throats and radios, which must carry over the world"},
    {SoundKind::Handling, "handling", -16.0f, 0.8f, "reloads, racks and draws, heard close to the ear"},
    {SoundKind::Movement, "movement", -16.0f, 0.8f, "jumps, landings and swimming, a little above a step"},
    {SoundKind::Step, "step", -20.0f, 0.7f, "the same on every surface, so that no floor is louder by accident"},
    {SoundKind::Machine, "machine", -15.0f, 0.75f, "engines and rotors, steady and heard from far"},
    {SoundKind::Ambience, "ambience", -19.0f, 0.7f, "beds and fires that sit under everything else"},
    {SoundKind::Interface, "interface", -21.0f, 0.6f, "clicks and beeps: heard, but never over the world"},
}};

constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < LevelTable.size(); ++i) {
        if (static_cast<std::size_t>(LevelTable[i].Kind) != i) return false;
    }
    return true;
}
static_assert(InKindOrder(), "the level table is looked up by kind");

constexpr const KindLevel& LevelOf(SoundKind kind) {
    return LevelTable[static_cast<std::size_t>(kind)];
}

}  // namespace OstrelKethra::Client::Sounds
