// The two looks of a guard's body. The guard character's own look keeps its model and has its materials tinted; a
// plain character is dressed in one suit material over the whole body and clothing shells blown up to sit over it.
// The copies made for this are kept and shared between guards for the life of the view.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <utility>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;
struct CharacterEntry;

class GuardLooks {
public:
    // A guard's shade is its id modulo three.
    static constexpr std::array<Color, 3> Shades{Color{1, 1, 1, 1}, Color{0.9f, 0.94f, 0.88f, 1},
                                                 Color{1.07f, 1.04f, 0.97f, 1}};
    // On the guard character's own look.
    static constexpr Color GuardTint{0.86f, 0.86f, 0.82f, 1};
    static constexpr std::string_view SuitShader = "OstrelKethra/Character";

    static int ShadeOf(int guardId);

    // Every body material of the guard character's own look, but the skin's, takes the tint and the shade.
    void Tint(const PlayerAvatar& avatar, int shade);
    // The one material of the plain look's whole body.
    MaterialPtr SuitMaterial(const CharacterEntry& entry, const PlayerAvatar& avatar, int shade);
    // The clothing shells, pushed out along their normals so that they cover the suit.
    void Inflate(const PlayerAvatar& avatar);

private:
    MaterialPtr Tinted(const MaterialPtr& source, int shade);
    MeshPtr Inflated(const MeshPtr& source, float push);
    bool IsInflated(const MeshPtr& mesh) const;

    std::map<std::pair<const CharacterEntry*, int>, MaterialPtr> _suits;  // By character and shade.
    std::map<std::pair<MaterialPtr, int>, MaterialPtr> _tinted;           // By source and shade.
    std::map<MeshPtr, MeshPtr> _inflated;                                 // By source.
};

}  // namespace OstrelKethra::Client
