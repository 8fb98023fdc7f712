/*
 * Paints a top view of the world once per height field and keeps it as a texture. Each pass then
 * lays the picture, the dots and the caption over one another in the same square. World positions
 * run from -400 to 400 on both axes, and the dots, the caption and the click convert between world
 * and square with the same 800-wide scale, so a change to one conversion must go into the others.
 * A left click inside the square is turned back into a world position, sent to the client as a
 * teleport, and closes the panel.
 */
#include "screens/admin/AdminMap.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/render/Texture.h"
#include "screens/widgets/TextFit.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HalfWorld = 400.0f;
constexpr float ReliefStep = 3.0f;     // Metres to each side for the slope that shades the land.
constexpr float CaptionShrink = 0.6f;  // The smallest share of its font that the line under the map is drawn at.

struct Band {
    Color From, To;
};

// The clamp matters for high ground: at a height of 70 the last band of GroundColor asks for (70 -
// 22) / 30 = 1.6 and gets its end colour.
Color Mix(const Band& band, float t) {
    return Color::Lerp(band.From, band.To, Clamp01(t));
}

// The tests run from low to high, so each one relies on those above it having failed. A height of
// -3 passes the first, falls under 0 and mixes at (-3 + 6) / 6 = 0.5; a height of 1 is the flat
// shore colour.
Color GroundColor(float h) {
    if (h < -6.0f) return {0.08f, 0.2f, 0.32f};
    if (h < 0.0f) return Mix({{0.12f, 0.3f, 0.42f}, {0.2f, 0.45f, 0.52f}}, (h + 6.0f) / 6.0f);
    if (h < 1.2f) return {0.76f, 0.7f, 0.52f};
    if (h < 22.0f) return Mix({{0.3f, 0.45f, 0.22f}, {0.24f, 0.36f, 0.2f}}, h / 22.0f);
    return Mix({{0.42f, 0.4f, 0.36f}, {0.8f, 0.8f, 0.8f}}, (h - 22.0f) / 30.0f);
}

// Relief can scale a colour above 1, so the value is clamped before the cast, where 306 would not
// fit a byte.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(RoundHalfEven(Clamp01(value) * 255.0f));
}

}  // namespace

AdminMap::AdminMap(const HudContext& context) : HudPart(context) {}
AdminMap::~AdminMap() = default;

std::vector<Color32> AdminMap::AdminMapPixels(const HeightField& field) {
    std::vector<Color32> pixels;
    pixels.reserve(Side * Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // Samples the middle of each pixel: column 0 lies at 0.5 / 256 * 800 - 400 = -398.4
            // and column 255 at 398.4.
            const float wx = (static_cast<float>(column) + 0.5f) / Side * 800.0f - HalfWorld;
            const float wz = (static_cast<float>(row) + 0.5f) / Side * 800.0f - HalfWorld;
            const float h = field.Sample(wx, wz);
            Color colour = GroundColor(h);
            // Land takes four more samples for its slope, while water keeps its flat depth colour.
            // Ground rising to the north turns lighter and ground rising to the east darker: a
            // rise of 2 northward and a fall of 1 eastward give 1 + 0.06 * 3 = 1.18. The slope
            // samples of the outermost pixels reach 401.4, a little past the world's edge.
            if (h >= 0.0f) {
                const float northSouth = field.Sample(wx, wz + ReliefStep) - field.Sample(wx, wz - ReliefStep);
                const float eastWest = field.Sample(wx + ReliefStep, wz) - field.Sample(wx - ReliefStep, wz);
                colour = colour.ScaledRgb(Clamp(1.0f + 0.06f * (northSouth - eastWest), 0.75f, 1.2f));
            }
            pixels.push_back({Channel(colour.R), Channel(colour.G), Channel(colour.B), 255});
        }
    }
    return pixels;
}

// Clamped wrapping keeps an edge pixel from blending with the opposite side of the world when the
// picture is scaled.
TexturePtr AdminMap::BuildAdminMap(const HeightField& field) {
    return Texture::Create({.Name = "Admin map", .Width = Side, .Height = Side, .Wrap = TextureWrap::Clamp},
                           AdminMapPixels(field));
}

// The field is recognised by its address alone, so a new one at a reused address would pass for
// the old one if this had not run in between.
void AdminMap::Forget() {
    _adminMap.reset();
    _mapField = nullptr;
}

void AdminMap::Prepare(const GameClient& client) {
    // Building takes up to five height samples for each of 65536 pixels, so it happens only when
    // the field changes. Without a field, nothing is touched.
    if (!client.Field || (_adminMap && _mapField == client.Field.get())) return;
    _adminMap = BuildAdminMap(*client.Field);
    _mapField = client.Field.get();
}

void AdminMap::Draw(GameClient& client, const Rect& area) {
    const float u = _ui.U;
    Prepare(client);
    // The 40 units kept free below the square hold the caption, which starts 4 units under it and
    // is 32 high.
    const float side = Min(area.Width, area.Height - 40.0f * u);
    const Rect map{area.CenterX() - side / 2.0f, area.Y, side, side};
    if (_adminMap) Gui::DrawTexture(map, *_adminMap);
    Paint::Ring(map, Color::White.WithAlpha(0.25f), Max(1.5f * u, 1.0f), 4.0f * u);
    DrawDots(client, map);
    HandlePointer(client, map);
}

void AdminMap::DrawDots(const GameClient& client, const Rect& map) const {
    const float u = _ui.U, side = map.Width;
    // World z grows northward and screen y downward, hence the flipped sign: z = 400 lands on the
    // top edge and z = -400 on the bottom one.
    const auto toMap = [&](float wx, float wz) {
        return Vector2{map.X + side * (wx + HalfWorld) / 800.0f, map.Y + side * (HalfWorld - wz) / 800.0f};
    };
    if (client.Field) {
        for (const Ruin& ruin : client.Field->Ruins()) {
            const Color colour = ruin.Layout == 1 ? Color(1.0f, 0.7f, 0.25f) : Color(0.9f, 0.85f, 0.7f);
            Paint::Round(Rect::Centered(toMap(ruin.X, ruin.Z), 10.0f * u, 10.0f * u), colour, 2.0f * u);
        }
    }
    for (const auto& [id, player] : client.Players) {
        // The own player is left out here and drawn below from the rendered position.
        if (!player->Visible || id == client.MyId) continue;
        Paint::Round(Rect::Centered(toMap(player->X, player->Z), 8.0f * u, 8.0f * u), Color(0.6f, 0.85f, 1.0f),
                     4.0f * u);
    }
    // Drawn last, so that no other dot hides it; the black disc shows as a rim 2 units wide around
    // the red one.
    const Vector2 me = toMap(client.RenderX, client.RenderZ);
    Paint::Round(Rect::Centered(me, 18.0f * u, 18.0f * u), Color::Black, 9.0f * u);
    Paint::Round(Rect::Centered(me, 14.0f * u, 14.0f * u), Color(1.0f, 0.3f, 0.25f), 7.0f * u);
}

void AdminMap::HandlePointer(GameClient& client, const Rect& map) {
    const float u = _ui.U;
    GuiEvent& event = Gui::Current();
    const Rect caption{map.X, map.YMax() + 4.0f * u, map.Width, 32.0f * u};
    if (!map.Contains(event.MousePosition)) {
        TextFit::BoxedLabel(caption,
                            "<color=#a8acb0>Красная точка — вы, оранжевые — контейнерные дворы, светлые — другие "
                            "брошенные места</color>",
                            _ui.Styles.Rich, CaptionShrink);
        return;
    }
    // The inverse of toMap in DrawDots. On a square 560 wide, a pointer 420 from the left gives
    // 420 / 560 * 800 - 400 = 200. The caption rounds the position, but the teleport sends it
    // unrounded.
    const float wx = (event.MousePosition.X - map.X) / map.Width * 800.0f - HalfWorld;
    const float wz = HalfWorld - (event.MousePosition.Y - map.Y) / map.Width * 800.0f;
    TextFit::BoxedLabel(
        caption,
        fmt::format("<color=#a8acb0>Нажмите, чтобы переместиться: {}, {}</color>", RoundToInt(wx), RoundToInt(wz)),
        _ui.Styles.Rich, CaptionShrink);
    if (event.Type != GuiEventType::MouseUp || event.Button != 0) return;
    client.SendAdminTeleport(wx, wz);
    _root.AdminOpen = false;
    // Marks the click as spent, so that controls handled later in this pass don't answer it too.
    event.Use();
}

}  // namespace OstrelKethra::Client
