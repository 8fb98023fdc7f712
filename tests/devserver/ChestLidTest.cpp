// A chest's lid stands open while someone has the chest open, and shuts once the last one closes it, walks off or
// leaves the game; every player sees it so.
#include <gtest/gtest.h>

#include "net/transport/MemoryNetwork.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// Checks from each guest's own client whether a chest's lid shows open, so a pass means the
// server's word reached that player. A chest the client doesn't know counts as shut, which is why
// the tests first assert that PutDown gave an id other than 0. Each request is followed by a short
// run of the game, so that it and its answer can arrive before the next check.
bool LidOpen(const Guest& guest, int chest) {
    const Structure* seen = guest.Client.FindStructure(chest);
    return seen && seen->Open;
}

int PutDown(LocalServer& game, Guest& guest, StructureKind kind, Vec3 ahead) {
    guest.Client.SendBuild(kind, game.State().Land.Below(guest.Client.RenderPos() + ahead));
    game.Run(0.3f);
    const Structure* chest = guest.Newest(kind);
    return chest ? chest->Id : 0;
}

// The guest's client must already know the chest. SendInteract names no target, so the guest is
// brought near and turned to the chest first, and the short run lets the new aim arrive before the
// request.
void OpenChest(LocalServer& game, Guest& guest, int chest) {
    const Structure& seen = *guest.Client.FindStructure(chest);
    game.Approach(guest, seen.Position(), 1.6f);
    guest.LookAt(seen.Position() + Vec3::Up * 0.3f);
    game.Run(0.1f);
    guest.Client.SendInteract();
    game.Run(0.3f);
}

TEST(ChestLids, ALidIsOpenWhileAnyoneHasTheChestOpen) {
    for (const StructureKind kind : {StructureKind::Box, StructureKind::LargeBox}) {
        LocalServer game;
        Guest& anna = game.Join("Anna");
        Guest& boris = game.Join("Boris");
        anna.Client.SendAdminGive(ItemId::Wood, 1000);
        game.Run(0.3f);
        const int chest = PutDown(game, anna, kind, Vec3::Forward * 2.0f);
        ASSERT_NE(chest, 0) << NameOf(kind);
        EXPECT_FALSE(LidOpen(anna, chest)) << NameOf(kind);

        OpenChest(game, anna, chest);
        ASSERT_EQ(anna.Client.OpenContainerId, chest) << NameOf(kind);
        EXPECT_TRUE(LidOpen(anna, chest)) << NameOf(kind);
        EXPECT_TRUE(LidOpen(boris, chest)) << NameOf(kind);

        // Boris opens it before Anna closes hers, so a lid that shut at the first close would fail
        // here.
        OpenChest(game, boris, chest);
        anna.Client.SendCloseContainer();
        game.Run(0.3f);
        EXPECT_TRUE(LidOpen(anna, chest)) << NameOf(kind) << ": Boris still has it open";

        boris.Client.SendCloseContainer();
        game.Run(0.3f);
        EXPECT_FALSE(LidOpen(anna, chest)) << NameOf(kind);
        EXPECT_FALSE(LidOpen(boris, chest)) << NameOf(kind);
    }
}

TEST(ChestLids, ALidShutsWhenTheOneWhoOpenedItWalksOffOrLeaves) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    Guest& boris = game.Join("Boris");
    anna.Client.SendAdminGive(ItemId::Wood, 1000);
    game.Run(0.3f);
    const int chest = PutDown(game, anna, StructureKind::Box, Vec3::Forward * 2.0f);
    ASSERT_NE(chest, 0);

    OpenChest(game, anna, chest);
    ASSERT_TRUE(LidOpen(boris, chest));
    // Moved on the server without closing the chest, so distance alone has to shut the lid.
    game.PlayerOf(anna).PlaceAt(game.State().Land.OnTerrain(anna.Client.RenderX + 20.0f, anna.Client.RenderZ));
    game.Run(0.5f);
    EXPECT_FALSE(LidOpen(boris, chest)) << "out of reach";

    OpenChest(game, anna, chest);
    ASSERT_TRUE(LidOpen(boris, chest));
    anna.Client.Dispose();
    game.Run(0.5f);
    EXPECT_FALSE(LidOpen(boris, chest)) << "left the game";
}

}  // namespace
}  // namespace OstrelKethra::DevServer
