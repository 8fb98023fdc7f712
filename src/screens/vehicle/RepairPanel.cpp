/*
 * Draws the list of parts the pickup needs, with what has been delivered and what the player
 * carries, and two buttons under it. The rows are rebuilt in each pass from the client's data, so
 * the panel keeps no state of its own. Fitting parts only sends a request through the client;
 * closing is told to the caller by the return value.
 */
#include "screens/vehicle/RepairPanel.h"

#include <fmt/format.h>

#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "shared/vehicles/TruckSim.h"

namespace OstrelKethra::Client::RepairPanel {
namespace {

// A distance in the world, not scaled by the interface unit as the sizes below are.
constexpr float Reach = 7.0f;

// In units.
constexpr float PanelWidth = 560.0f;
constexpr float Padding = 16.0f;
constexpr float RowPitch = 46.0f;

constexpr Color Incomplete{0.85f, 0.6f, 0.2f}, Complete{0.35f, 0.75f, 0.3f};

struct PartNeed {
    ItemCost Need;
    int Brought = 0;
    int Carried = 0;

    bool Done() const { return Brought >= Need.Count; }
};

// Brought is matched to the repair list by index. It may be shorter than the list, and a part
// without an entry counts as none delivered.
PartNeed NeedOf(const GameClient& client, const ClientVehicle& vehicle, std::size_t index) {
    const ItemCost& need = TruckSim::Repair[index];
    return {need, index < vehicle.Brought.size() ? vehicle.Brought[index] : 0, client.Inv.CountOf(need.Item)};
}

// With 2 of 5 delivered and 3 carried the text is "2/5  (у вас 3)", and with none carried just
// "2/5".
std::string ProgressText(const PartNeed& part) {
    if (part.Done()) return "готово";
    const std::string progress = fmt::format("{}/{}", part.Brought, part.Need.Count);
    return part.Carried > 0 ? fmt::format("{}  (у вас {})", progress, part.Carried) : progress;
}

GuiStyle RowStyle(const Ui& ui, GuiAlign alignment) {
    return HudStyles::Make(18.0f * ui.U, alignment);
}

void DrawPart(const Ui& ui, const Rect& row, const PartNeed& part) {
    const float u = ui.U;
    Paint::Fill(row, Color::White.WithAlpha(0.06f));
    Icons::Draw({row.X + 4.0f * u, row.Y + 3.0f * u, 34.0f * u, 34.0f * u}, part.Need.Item);
    Gui::Label(row.Moved(46.0f * u, 0.0f).WithWidth(240.0f * u), Items::Get(part.Need.Item).Name,
               RowStyle(ui, GuiAlign::MiddleLeft));

    const Rect bar = row.RightStrip(170.0f * u).Moved(-8.0f * u, 0.0f).Inset(0.0f, 0.3f * row.Height);
    // Max keeps a need of zero from dividing by zero, and the clamp stops the bar at full when
    // more was delivered than needed. 2 of 5 fills 0.4 of it.
    const float share = Clamp01(static_cast<float>(part.Brought) / static_cast<float>(Max(part.Need.Count, 1)));
    Paint::Fill(bar, Color::Black.WithAlpha(0.5f));
    Paint::Fill(bar.WithWidth(bar.Width * share), part.Done() ? Complete : Incomplete);
    // The text ends 5 units before the bar.
    Gui::Label(row.WithX(bar.X - 150.0f * u).WithWidth(145.0f * u), ProgressText(part),
               RowStyle(ui, GuiAlign::MiddleRight));
}

bool PanelButton(const Ui& ui, const Rect& rect, std::string_view text, bool enabled) {
    GuiStyle style = GuiSkin::Button();
    style.FontSize = RoundToInt(20.0f * ui.U);
    // Confines the enabled state to this button; otherwise a disabled one would also disable what
    // is drawn after it.
    const Gui::StateScope restore;
    Gui::SetEnabled(enabled);
    return Gui::Button(rect, text, style);
}

}  // namespace

bool InReach(const GameClient& client, const ClientVehicle& vehicle) {
    const Vec3 offset = vehicle.State.Pos - client.RenderPos();
    // Height is ignored: offsets of 3 and 4 give 5 and are in reach, 5 and 5 give about 7.07 and
    // are not.
    return !client.Dead && !client.InVehicle() && std::hypot(offset.X, offset.Z) <= Reach;
}

bool DrawRepair(const Ui& ui, GameClient& client, const ClientVehicle& vehicle) {
    const float u = ui.U;
    // Besides the rows the height has 170 units: 16 of padding, 76 of headings, 10 of gap, 46 of
    // buttons and 22 left beneath. Four parts make 354.
    const Rect panel =
        Rect::Centered(ui.ScreenRect().Center(), PanelWidth * u, (170.0f + RowPitch * TruckSim::Repair.size()) * u);
    const auto row = [&](float top, float height) {
        return panel.Inset(Padding * u).Moved(0.0f, top * u).WithHeight(height * u);
    };
    Paint::Fill(panel, {0.06f, 0.07f, 0.08f, 0.92f});
    Gui::Label(row(0.0f, 40.0f), "Ржавый пикап · ремонт", ui.Styles.Heading);
    TextFit::FitLabel(row(40.0f, 26.0f),
                      vehicle.Broken() ? "Принесите детали: они есть в брошенных машинах и военных ящиках"
                                       : "<color=#9fe08a>Пикап на ходу.</color> Горючее кладите в кузов",
                      RowStyle(ui, GuiAlign::MiddleLeft), false, 0.8f);

    float top = 76.0f;
    bool carriesPart = false;
    for (std::size_t index = 0; index < TruckSim::Repair.size(); ++index, top += RowPitch) {
        const PartNeed part = NeedOf(client, vehicle, index);
        if (Gui::IsRepaint()) DrawPart(ui, row(top, 40.0f), part);
        // Worked out in every pass, not just on repaint, because the button below must also be
        // enabled in the pass that handles the click. Carried items of a part that is already
        // complete don't count.
        carriesPart |= !part.Done() && part.Carried > 0;
    }

    const Rect buttons = row(top + 10.0f, 46.0f);
    if (PanelButton(ui, ColumnOf(buttons, 0, 2, Padding * u), "Установить детали", vehicle.Broken() && carriesPart)) {
        client.SendRepairVehicle(vehicle.Id);
    }
    return !PanelButton(ui, ColumnOf(buttons, 1, 2, Padding * u), "Закрыть", true);
}

}  // namespace OstrelKethra::Client::RepairPanel
