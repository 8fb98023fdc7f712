#include "screens/overlay/GunReadout.h"

#include <string>

#include "app/GameRoot.h"
#include "firstperson/gun/WeaponView.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/controls/OnScreenControls.h"
#include "screens/overlay/CombatFeedback.h"
#include "settings/Settings.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Items.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color HitCol{1.0f, 1.0f, 1.0f};
constexpr Color StrongHitCol{1.0f, 0.22f, 0.18f};
constexpr Color DryFireCol{0.85f, 0.12f, 0.08f, 0.45f};
constexpr Color EmptyMagCol{1.0f, 0.42f, 0.32f, 1.0f};
constexpr Color ReloadFill{0.95f, 0.75f, 0.3f, 1.0f};
constexpr Color MagFill{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Color MagWell{0.0f, 0.0f, 0.0f, 0.35f};
constexpr float PanelWidth = 236.0f, PanelHeight = 64.0f, PanelGap = 10.0f;  // Units.
constexpr float PopShare = 0.2f;  // The marker is larger over the first fifth of its fade.
constexpr float PopGrowth = 0.35f;

const std::string NoRounds = "Нет патронов";
const std::string ReloadKeyHint = "Огонь или R — перезарядка";
const std::string ReloadButtonHint = "Огонь или «Зарядить» — перезарядка";

// Squares along the four diagonals from `inner` out to `outer`.
void DottedX(Vector2 centre, float inner, float outer, float square, Color colour) {
    for (const auto& [dx, dy] : {std::pair{1.0f, 1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}}) {
        for (float along = inner; along < outer; along += 0.7f * square) {
            Paint::Fill(Rect::Centered({centre.X + dx * along, centre.Y + dy * along}, square, square), colour);
        }
    }
}

}  // namespace

void GunReadout::DrawGunHud(float cx, float cy, const CombatFeedback* feedback) {
    WeaponView* gun = _root.View ? _root.View->Weapons() : nullptr;
    if (!gun) return;
    if (feedback) DrawHitMarker(cx, cy, *feedback);
    if (!gun->Active() || !_root.HoldingGun()) return;
    const ItemId item = _root.HotbarStack().Item;
    const int mag = gun->Mag(_root.HotbarSlot);
    const int spare = _root.Client->Inv.CountOf(Items::Get(item).Ammo);
    DrawPanel(*gun, item, mag, spare);
    if (!gun->Reloading() && mag == 0) DrawHint(cx, cy, spare);
}

void GunReadout::DrawHitMarker(float cx, float cy, const CombatFeedback& feedback) const {
    const float marker = feedback.Marker;
    if (marker <= 0.0f) return;
    const float u = _ui.U;
    const float early = (marker - (1.0f - PopShare)) / PopShare;
    const float pop = early < 0.0f ? 1.0f : 1.0f + PopGrowth * Min(early, 1.0f);
    const float inner = pop * (feedback.Kill ? 9.0f : 7.0f) * u;
    const float outer = pop * (feedback.Kill ? 22.0f : 15.0f) * u;
    const float square = Max(1.5f, (feedback.Kill ? 3.4f : 2.4f) * u);
    const Color colour = feedback.Kill || feedback.Head ? StrongHitCol : HitCol;
    DottedX({cx + 1.0f, cy + 1.0f}, inner, outer, square, Color::Black.WithAlpha(0.45f * marker));
    DottedX({cx, cy}, inner, outer, square, colour.WithAlpha(marker));
}

Rect GunReadout::PanelRect() const {
    const float u = _ui.U, width = PanelWidth * u, height = PanelHeight * u;
    if (!Settings::TouchMode() || !_controls.Set || _controls.Set->Hotbar.empty()) {
        const Rect stats = _state.StatusRect(_ui);
        return {stats.XMax() - width, stats.Y - height - PanelGap * u, width, height};
    }
    const Rect& last = _controls.Set->Hotbar.back()->Rect;
    const Rect& aim = _controls.Set->Aim->Rect;
    float right = last.XMax();
    if (aim.Width > 0.0f) right = Min(right, aim.X - PanelGap * u);
    return {right - width, last.Y - height - PanelGap * u, width, height};
}

void GunReadout::DrawPanel(const WeaponView& gun, ItemId item, int mag, int spare) {
    const ItemId ammo = Items::Get(item).Ammo;
    const float u = _ui.U;
    const Rect panel = PanelRect();
    const float x = panel.X, y = panel.Y, w = panel.Width;

    _ui.Panel(panel, 0.85f);
    if (gun.DryFireFlash > 0.0f) Paint::Round(panel, DryFireCol.ScaledAlpha(gun.DryFireFlash), 14.0f * u);
    Icons::Draw({x + 6.0f * u, y + 6.0f * u, 52.0f * u, 52.0f * u}, ammo);
    GuiStyle& big = _ui.Styles.AmmoBig;
    big.TextColor = mag > 0 ? Color::White : EmptyMagCol;
    Paint::Shadowed({x + 64.0f * u, y, 0.42f * w, PanelHeight * u}, std::to_string(mag), big);
    Gui::Label({x + 64.0f * u + 0.42f * w + 8.0f * u, y, 0.4f * w, PanelHeight * u}, "/ " + std::to_string(spare),
               _ui.Styles.AmmoSpare);

    const float barX = x + 10.0f * u, barY = y + 55.0f * u, barW = w - 20.0f * u;
    if (gun.Reloading()) {
        Paint::ProgressBar({barX, barY, barW, 5.0f * u}, gun.ReloadProgress(), ReloadFill);
    } else if (const int size = Weapons::MagSize(item); size > 0) {
        Paint::ProgressBar({barX, barY, barW, 4.0f * u}, static_cast<float>(mag) / static_cast<float>(size), MagFill,
                           MagWell);
    }
}

void GunReadout::DrawHint(float cx, float cy, int spare) const {
    const float u = _ui.U;
    const std::string& hint = spare < 1 ? NoRounds : Settings::TouchMode() ? ReloadButtonHint : ReloadKeyHint;
    Paint::Shadowed({cx - 220.0f * u, cy + 110.0f * u, 440.0f * u, 30.0f * u}, hint, _ui.Styles.Small);
}

}  // namespace OstrelKethra::Client
