// What a client sends about items, containers, crafting and research. Container ids are those of `Protocol`.
#pragma once

#include "net/protocol/toserver/PlayRequests.h"
#include "shared/core/Research.h"

namespace OstrelKethra::Shared::ToServer {

// Names a source slot and a destination but no amount, so it cannot ask for part of a stack. The
// destination slot is signed to make room for -1, while the source must be an exact slot.
struct MoveItem {
    static constexpr C2S Type = C2S::MoveItem;
    int FromContainer = 0;
    std::uint8_t FromSlot = 0;
    int ToContainer = 0;
    std::int16_t ToSlot = -1;  // -1 is wherever it fits.

    void Transfer(Wire& wire) { wire(FromContainer, FromSlot, ToContainer, ToSlot); }
};

struct DropItem {
    static constexpr C2S Type = C2S::DropItem;
    int Container = 0;
    std::uint8_t Slot = 0;

    void Transfer(Wire& wire) { wire(Container, Slot); }
};

// One request serves for fitting and removing, told apart by Mod alone.
struct Attach {
    static constexpr C2S Type = C2S::Attach;
    std::uint8_t Slot = 0;
    ItemId Mod = ItemId::None;  // None takes the fitted one off.

    void Transfer(Wire& wire) { wire(Slot, Mod); }
};

struct Craft {
    static constexpr C2S Type = C2S::Craft;
    // An index in one byte, which limits the recipes that can be named to 256.
    std::uint8_t Recipe = 0;

    void Transfer(Wire& wire) { wire(Recipe); }
};

struct CancelCraft {
    static constexpr C2S Type = C2S::CancelCraft;
    // A position and not an identity: it refers to another craft once an earlier one leaves the
    // queue.
    std::uint8_t Index = 0;  // In the queue.

    void Transfer(Wire& wire) { wire(Index); }
};

struct Research {
    static constexpr C2S Type = C2S::Research;
    std::uint8_t Recipe = 0;
    ResearchMode Mode = ResearchMode::Item;

    void Transfer(Wire& wire) {
        wire(Recipe);
        // Scheme is the highest mode given as allowed, so a mode added after it needs this bound
        // raised.
        wire.UpTo(Mode, ResearchMode::Scheme);
    }
};

struct TechUnlock {
    static constexpr C2S Type = C2S::TechUnlock;
    // Two bytes, unlike the recipe numbers above.
    std::uint16_t Node = 0;

    void Transfer(Wire& wire) { wire(Node); }
};

using CloseContainer = BareRequest<C2S::CloseContainer>;
using ToggleOven = BareRequest<C2S::ToggleOven>;
using CancelResearch = BareRequest<C2S::CancelResearch>;
using Salvage = SlotRequest<C2S::Salvage>;
using TakeAll = IdRequest<C2S::TakeAll>;
using OpenBag = IdRequest<C2S::OpenBag>;

}  // namespace OstrelKethra::Shared::ToServer
