// bake-hit-table FILE
//
// Poses a stick figure in every base pose, hold, pitch and walk-cycle phase that the player hit model asks for, and
// writes the table of capsules that the build embeds in the shared library.
#include <fstream>
#include <iostream>

#include "Postures.h"
#include "TableWriter.h"
#include "shared/combat/hits/PlayerHitFormat.h"
#include "shared/combat/hits/PlayerStance.h"

namespace OstrelKethra::HitTable {
namespace {

using namespace Shared::PlayerHits;
using Shared::HitLook;

struct Look {
    HitLook Id;
    float Height;
    int TorsoSlices;
    std::vector<HitBase> Bases;
    std::vector<HitHold> Holds;  // For the bases that follow the aim; in the others the hands are empty.
};

std::vector<Look> Looks() {
    using enum HitBase;
    using enum HitHold;
    return {{HitLook::Player,
             1.78f,
             7,
             {Stand, Crouch, Walk, Run, CrouchWalk, Swim, SwimStroke, Sit, Drive, Hurt, Knocked},
             {Unarmed, OneHand, TwoHand, LongGun, LongGunAim, Handgun, HandgunAim, Bow, BowAim}},
            {HitLook::Bot, 1.82f, 8, {Stand, Crouch, Walk, Run, CrouchWalk}, {Unarmed, LongGun, LongGunAim}}};
}

// Every set of one base pose and hold, by rising bin.
void AddPose(TableWriter& table, const Look& look, HitBase base, HitHold hold) {
    const auto add = [&](int bin, const std::vector<HitCapsule>& capsules) {
        table.AddSet({look.Id, base, hold}, bin, AnchorOf(base), capsules, look.Height / FigureHeight);
    };
    const auto pitched = [&](float pitch) { return Figure(PostureOf(base, hold, pitch, std::nullopt)); };
    const auto striding = [&](int phase) {
        return Figure(PostureOf(base, hold, 0.0f, static_cast<float>(phase) / GaitPhases));
    };

    const int lastPhase = Moving(base) ? GaitPhases - 1 : -1;
    for (int phase = lastPhase; phase >= 0; --phase)
        add(Format::FirstUpperPhaseBin - phase, striding(phase).UpperBody(look.TorsoSlices));
    for (int phase = lastPhase; phase >= 0; --phase)
        add(Format::FirstLowerPhaseBin - phase, striding(phase).LowerBody());
    add(Format::LowerBin, pitched(0.0f).LowerBody());

    const int pitches = Pitched(base) ? static_cast<int>(PitchBins.size()) : 1;
    for (int bin = 0; bin < pitches; ++bin) add(bin, pitched(PitchBins[bin]).UpperBody(look.TorsoSlices));
}

std::vector<std::uint8_t> Bake() {
    TableWriter table;
    for (const Look& look : Looks()) table.AddHeight(look.Id, look.Height);
    for (const Look& look : Looks()) {
        for (const HitBase base : look.Bases) {
            for (const HitHold hold : look.Holds) {
                if (Pitched(base) || hold == HitHold::Unarmed) AddPose(table, look, base, hold);
            }
        }
    }
    return table.Deflated();
}

}  // namespace
}  // namespace OstrelKethra::HitTable

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: bake-hit-table FILE");
    const std::vector<std::uint8_t> table = OstrelKethra::HitTable::Bake();
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(table.data()), std::ssize(table));
    file.close();
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
