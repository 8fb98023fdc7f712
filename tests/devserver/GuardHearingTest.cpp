// A guard who cannot see a player still hears him shoot, and comes for him.
#include <gtest/gtest.h>

#include "net/transport/MemoryNetwork.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// Outside the warehouse's gate, just beyond the gate sentry's sight by day.
constexpr float OutsideX = -28.0f, OutsideZ = -46.5f;

bool AnyGuardAiming(const Guest& guest) {
    return std::ranges::any_of(guest.Client.Guards, [](const auto& entry) { return entry.second.Aiming; });
}

TEST(GuardHearing, AShotOutOfSightBringsTheGuards) {
    LocalServer game{ServerOptions{}};
    Guest& anna = game.Join("Anna");
    bool shotAt = false;
    const Subscription onFx = anna.Client.Fx.Subscribe(
        [&](FxKind kind, Vec3, int source) { shotAt |= kind == FxKind::Shot && source >= GuardRules::FxSourceBase; });
    anna.Client.SendAdmin(AdminOp::ClearInventory);
    anna.Client.SendAdminGive(ItemId::AssaultRifle, 1);
    anna.Client.SendAdminGive(ItemId::RifleAmmo, 60);
    anna.Client.SendEquip(0);
    game.Run(0.3f);
    anna.Client.SendReload(0);
    const Island& land = game.State().Land;
    game.PlayerOf(anna).PlaceAt(land.FreeSpotNear(land.OnTerrain(OutsideX, OutsideZ) + Vec3::Up));
    anna.Client.SetInput(0.0f, 0.0f, 0.0f, -30.0f, false, false, false, false);
    game.Run(4.0f);
    ASSERT_FALSE(AnyGuardAiming(anna)) << "a guard saw her before she fired";

    anna.Client.SendAction(0, ActionFlags::Aiming);
    EXPECT_TRUE(game.RunUntil([&] { return AnyGuardAiming(anna); }, 2.0f));
    EXPECT_TRUE(game.RunUntil([&] { return shotAt; }, 5.0f));
}

}  // namespace
}  // namespace OstrelKethra::DevServer
