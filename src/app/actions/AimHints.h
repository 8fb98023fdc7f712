// The wording of the hints under the reticle. Each function appends to `hint`, whose buffer the frame reuses.
#pragma once

#include <optional>
#include <string>

#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ItemStack;
struct RemoteAnimal;
struct Structure;
struct WaterHit;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client::AimHints {

void Carcass(std::string& hint, const RemoteAnimal& animal);
void Piece(std::string& hint, const Structure& piece, const GameClient& client);
void Water(std::string& hint, const std::optional<WaterHit>& water, const ItemStack& held);

}  // namespace OstrelKethra::Client::AimHints
