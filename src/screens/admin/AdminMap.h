// The teleport map of the admin panel: a height picture of the world, its ruins, the other players and the player.
// A click teleports there. The picture and the ruins are made for each world from its own height field.
#pragma once

#include <vector>

#include "platform/render/Fwd.h"
#include "screens/HudPart.h"

namespace OstrelKethra::Shared {
class GameClient;
class HeightField;
struct Ruin;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class AdminMap : public HudPart {
public:
    static constexpr int Side = 256;

    explicit AdminMap(const HudContext& context);
    ~AdminMap();

    void Draw(GameClient& client, const Rect& area);
    void Forget();

    // Side * side RGBA pixels, the first row at the south edge.
    static std::vector<Color32> AdminMapPixels(const HeightField& field);
    static TexturePtr BuildAdminMap(const HeightField& field);

private:
    void Prepare(const GameClient& client);
    void DrawDots(const GameClient& client, const Rect& map) const;
    void HandlePointer(GameClient& client, const Rect& map);

    TexturePtr _adminMap;
    const HeightField* _mapField = nullptr;  // What the picture was made from.
};

}  // namespace OstrelKethra::Client
