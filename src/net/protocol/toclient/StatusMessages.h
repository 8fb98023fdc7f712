// What a server tells a player about themselves: items, vitals, knowledge, death and notices.
#pragma once

#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Inventory.h"
#include "shared/core/Research.h"

namespace OstrelKethra::Shared::ToClient {

struct Inventory {
    static constexpr S2C Type = S2C::Inventory;
    // Either is none when it was refused, and the wear when an older server sent none; a server always sends the pack.
    std::optional<Shared::Inventory> Pack{};
    std::optional<Shared::Inventory> Wear{};

    void Transfer(Wire& wire);
    bool operator==(const Inventory&) const = default;
};

struct Container {
    static constexpr S2C Type = S2C::Container;
    int Id = 0;  // 0 closes the open one.
    Shared::Inventory Contents{};

    void Transfer(Wire& wire) {
        wire(Id);
        if (Id != 0) wire(Contents);
    }
    bool operator==(const Container&) const = default;
};

struct Stats {
    static constexpr S2C Type = S2C::Stats;
    // Each number is none when the server sent one that is not finite: the client keeps what it had.
    std::optional<float> Hp = 0.0f, Hunger = 0.0f;
    int CraftQueued = 0;
    int CraftRecipe = -1;  // Also when the server named a recipe that is not known.
    std::optional<float> CraftRemaining = 0.0f;
    bool BagAvailable = false;
    std::vector<int> CraftQueue{};  // `CraftQueued` recipe ids but the unknown ones, or none from an older server.
    std::optional<float> Thirst{};

    void Transfer(Wire& wire);
    bool operator==(const Stats&) const = default;
};

struct Blueprints {
    static constexpr S2C Type = S2C::Blueprints;
    Shared::Blueprints Known{};
    int ResearchRecipe = -1;
    float ResearchSecondsLeft = 0.0f;
    ResearchMode Mode = ResearchMode::Item;

    void Transfer(Wire& wire);
    bool operator==(const Blueprints&) const = default;
};

struct Died {
    static constexpr S2C Type = S2C::Died;
    std::string Text{};

    void Transfer(Wire& wire) { wire(Text); }
};

struct Respawned {
    static constexpr S2C Type = S2C::Respawned;
    Vec3 Pos{};
    std::uint32_t Ack = 0;

    void Transfer(Wire& wire) { wire(Pos, Ack); }
};

struct Toast {
    static constexpr S2C Type = S2C::Toast;
    std::string Text{};

    void Transfer(Wire& wire) { wire(Text); }
};

struct Gained {
    static constexpr S2C Type = S2C::Gained;
    ItemId Item = ItemId::None;
    int Count = 0;
    bool Bonus = false;

    void Transfer(Wire& wire) { wire(Item, Count, Bonus); }
};

struct Admin {
    static constexpr S2C Type = S2C::Admin;
    std::uint8_t Flags = 0;  // The flags of Shared::Admin.

    void Transfer(Wire& wire) { wire(Flags); }
    bool operator==(const Admin&) const = default;
};

}  // namespace OstrelKethra::Shared::ToClient
