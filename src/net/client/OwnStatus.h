// What the server says of the own player: items, vitals, crafting, knowledge, the open container and admin rights.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "net/protocol/ToClientFwd.h"
#include "shared/core/Blueprints.h"
#include "shared/core/GameConfig.h"
#include "shared/core/Inventory.h"
#include "shared/core/Research.h"
#include "shared/core/Survival.h"

namespace OstrelKethra::Shared {

class Session;

class OwnStatus {
public:
    // Both count down between messages.
    float CraftRemainingNow() const;
    float ResearchRemainingNow() const;

    // Whether the bag that the loot strip asked for is the open container.
    bool StripOpen() const { return StripBagId != 0 && StripBagId == OpenContainerId && OpenContainer; }

    // Closes the container on this side only, if it is the open one.
    void ForgetContainer(int id);

    Inventory Inv{Inventory::PlayerSlots};
    Inventory Wear{Items::WearSlots};
    float Hp = GameConfig::MaxHp, Hunger = Survival::MaxHunger, Thirst = Survival::MaxThirst;

    bool Dead = false;
    std::string DeathMessage;
    bool BagAvailable = false;  // A sleeping bag to wake at.

    int CraftQueued = 0;
    int CraftRecipe = -1;
    float CraftRemaining = 0.0f;  // As last sent.
    std::vector<int> CraftQueue;  // Recipe ids, the one in progress first.

    Shared::Blueprints Blueprints;
    int ResearchRecipe = -1;
    Shared::ResearchMode ResearchMode = Shared::ResearchMode::Item;

    int OpenContainerId = 0;
    std::optional<Inventory> OpenContainer;
    int StripBagId = 0;  // The loot strip may clear it.

    bool IsAdmin = false, AdminGod = false, AdminFly = false;

    Event<const std::string&> Toast;
    Event<ItemId, int, bool> Gained;  // The item, how many, and whether as a bonus.
    Event<> BlueprintsChanged;

protected:
    explicit OwnStatus(const Session& session) : _session(session) {}

    void ReadInventory(const ToClient::Inventory& message);
    void ReadStats(const ToClient::Stats& stats);
    void ReadContainer(const ToClient::Container& message);
    void ReadBlueprints(const ToClient::Blueprints& message);
    void ReadAdmin(const ToClient::Admin& message);
    void ReadGained(const ToClient::Gained& gain);
    void Die(std::string message);
    void Revive();

private:
    const Session& _session;
    double _craftStamp = 0.0;
    float _researchLeft = 0.0f;
    double _researchStamp = 0.0;
};

}  // namespace OstrelKethra::Shared
