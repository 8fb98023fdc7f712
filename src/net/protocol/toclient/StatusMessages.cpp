#include "net/protocol/toclient/StatusMessages.h"

#include "shared/core/Items.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

// A negative id is no recipe.
template <typename OnWire>
void TransferRecipe(Wire& wire, int& recipe) {
    wire.As<OnWire>(recipe);
    wire.Require(recipe < Items::RecipeCount);
}

}  // namespace

void Inventory::Transfer(Wire& wire) {
    wire(Pack);
    wire.Tail(Wear);
    wire.Require(Pack.Size() == Shared::Inventory::PlayerSlots && (!Wear || Wear->Size() == Items::WearSlots));
}

void Stats::Transfer(Wire& wire) {
    wire(Hp, Hunger);
    wire.As<std::uint8_t>(CraftQueued);
    TransferRecipe<std::int8_t>(wire, CraftRecipe);
    wire(CraftRemaining, BagAvailable);

    const auto queued = static_cast<std::size_t>(CraftQueued);
    if (wire.Reading()) CraftQueue.assign(wire.Reader().BytesLeft() >= queued ? queued : 0, 0);
    for (int& recipe : CraftQueue) TransferRecipe<std::uint8_t>(wire, recipe);
    wire.Tail(Thirst, sizeof(float));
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
