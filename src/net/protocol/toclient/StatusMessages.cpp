/*
 * Carries a player's inventory, vitals and blueprints. Inventory and Stats read doubtful parts
 * through Apart, so a refused part becomes none or -1 while the rest stands. Blueprints does not:
 * a recipe or mode out of range there spoils the message.
 */
#include "net/protocol/toclient/StatusMessages.h"

#include "shared/core/Items.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

// A negative id is no recipe.
template <typename OnWire>
void TransferRecipe(Wire& wire, int& recipe) {
    // A signed OnWire preserves -1: as an int8 it travels as the byte 255 and widens back to -1.
    wire.As<OnWire>(recipe);
    wire.Require(recipe < Items::RecipeCount);
}

// A number that is refused alone, leaving the rest of the message to stand.
void TransferApart(Wire& wire, std::optional<float>& value) {
    // None is written as 0, because no presence mark travels.
    float number = value.value_or(0.0f);
    const bool sound = wire.Apart([&] { wire(number); });
    if (wire.Reading()) value = sound ? std::optional(number) : std::nullopt;
}

}  // namespace

void Inventory::Transfer(Wire& wire) {
    // Gives the reader an inventory to fill; a writer must have set Pack, which is dereferenced
    // below.
    if (wire.Reading()) Pack.emplace();
    const bool packSound = wire.Apart([&] {
        wire(*Pack);
        wire.Require(Pack->Size() == Shared::Inventory::PlayerSlots);
    });
    if (!packSound) Pack.reset();
    const bool wearSound = wire.Apart([&] {
        wire.Tail(Wear);
        wire.Require(!Wear || Wear->Size() == Items::WearSlots);
    });
    if (!wearSound) Wear.reset();
}

void Stats::Transfer(Wire& wire) {
    TransferApart(wire, Hp);
    TransferApart(wire, Hunger);
    wire.As<std::uint8_t>(CraftQueued);
    if (!wire.Apart([&] { TransferRecipe<std::int8_t>(wire, CraftRecipe); })) CraftRecipe = -1;
    TransferApart(wire, CraftRemaining);
    wire(BagAvailable);

    std::size_t listed = CraftQueue.size();
    if (wire.Reading()) {
        const auto queued = static_cast<std::size_t>(CraftQueued);
        // Too few bytes for the queue is taken as no queue: 3 queued with 2 bytes left lists 0.
        listed = wire.Reader().BytesLeft() >= queued ? queued : 0;
    }
    wire.Repeat(CraftQueue, listed, 1, [&](int& recipe) { TransferRecipe<std::uint8_t>(wire, recipe); });
    // Fewer than 4 bytes left gives no thirst, as does a number that is not finite.
    if (!wire.Apart([&] { wire.Tail(Thirst, sizeof(float)); })) Thirst.reset();
}

void Blueprints::Transfer(Wire& wire) {
    if (wire.Reading()) {
        Known.Read(wire.Reader());
    } else {
        Known.Write(wire.Writer());
    }
    TransferRecipe<std::int16_t>(wire, ResearchRecipe);
    wire(ResearchSecondsLeft);
    wire.UpTo(Mode, ResearchMode::Scheme);
}

}  // namespace OstrelKethra::Shared::ToClient
