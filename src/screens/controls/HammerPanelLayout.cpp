#include "screens/controls/HammerPanelLayout.h"

#include <algorithm>
#include <optional>

#include "app/GameRoot.h"
#include "screens/controls/HudButtons.h"
#include "settings/Settings.h"
#include "shared/world/building/UpgradeRules.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float PanelWidth = 244.0f;
constexpr float Padding = 10.0f;
constexpr float TitleHeight = 50.0f;
constexpr float RowHeight = 46.0f;
constexpr float CostHeight = 30.0f;
constexpr float ActionHeight = 44.0f;
constexpr float Gap = 5.0f;

constexpr Vector2 CentreZone{380.0f, 300.0f};  // Kept free round the crosshair.
constexpr Vector2 SearchStep{42.0f, 14.0f};
constexpr float ControlClearance = 6.0f;

}  // namespace

void HammerPanelLayout::Clear() {
    Panel = Hidden;
    Rows.clear();
    Door = false;
}

void HammerPanelLayout::LayoutHammerPanel(HudButtons& buttons, const Rect& picker) {
    Clear();
    for (ControlButton* row : buttons.Upgrade) row->Rect = Hidden;
    buttons.Rotate->Rect = buttons.Demolish->Rect = Hidden;
    if (!_root.HoldingHammer() || !_root.HammerTarget || _state.EditGroup != EditGroupKind::None) return;

    const Structure& piece = *_root.HammerTarget;
    OfferUpgrades(buttons, piece);
    const bool rotate = _root.CanEditTarget() && StructureDefs::CanRotate(piece.Kind);
    const bool demolish = _root.CanPickUpTarget() || _root.CanDemolishTarget();
    const bool damaged = !StructureDefs::RepairCost(piece.Kind, piece.Grade, piece.Hp).empty();
    buttons.Demolish->Label = _root.CanPickUpTarget() ? "Забрать" : "Снести";
    if (Rows.empty() && !rotate && !demolish && !damaged) return;

    const float u = _ui.U;
    const float rowsTop = Padding + TitleHeight;
    const float actionsTop =
        rowsTop + static_cast<float>(Rows.size()) * (RowHeight + Gap) + (damaged ? CostHeight : 0.0f);
    const float height = actionsTop + (rotate || demolish ? ActionHeight + Gap : 0.0f) + Padding;
    Panel = PlaceClear(Vector2(PanelWidth, height) * u, picker);

    const auto line = [&](float top, float lineHeight) {
        return Panel.Inset(Padding * u, 0.0f).Moved(0.0f, top * u).WithHeight(lineHeight * u);
    };
    for (std::size_t index = 0; index < Rows.size(); ++index) {
        Rows[index].Button->Rect = line(rowsTop + static_cast<float>(index) * (RowHeight + Gap), RowHeight);
    }
    const int actions = rotate + demolish;
    if (rotate) buttons.Rotate->Rect = ColumnOf(line(actionsTop, ActionHeight), 0, actions, Gap * u);
    if (demolish) buttons.Demolish->Rect = ColumnOf(line(actionsTop, ActionHeight), actions - 1, actions, Gap * u);
}

void HammerPanelLayout::OfferUpgrades(HudButtons& buttons, const Structure& piece) {
    const std::optional<BuildGrade> grade = HammerActions::NextGrade(piece);
    if (!grade) return;
    const auto index = std::ranges::find(HudButtons::UpgradeGrades, *grade) - HudButtons::UpgradeGrades.begin();
    ControlButton& row = *buttons.Upgrade[index];
    Rows.push_back({&row, *grade});

    const StructureKind nextDoor = StructureDefs::DoorUpgrade(piece.Kind);
    Door = nextDoor != StructureKind::None;
    if (Door) {
        row.Label = nextDoor == StructureKind::ArmoredDoor ? "Укреплённая" : "Железная";
    } else {
        row.Label = StructureDefs::GradeName(*grade);
    }
}

// The panel's own controls are hidden at this point, so they are not among them.
void HammerPanelLayout::GatherObstacles(const Rect& picker) {
    const float u = _ui.U;
    _obstacles.assign({picker, _state.BuildPill, _state.MiniMapBox,
                       Rect::Centered(_ui.ScreenRect().Center(), CentreZone.X * u, CentreZone.Y * u)});
    if (!Settings::TouchMode()) _obstacles.push_back(_state.StatusRect(_ui));
    for (const ControlButton& button : _root.Controls.Buttons) {
        if (button.Shown()) _obstacles.push_back(_root.Controls.PlacedRect(button).Grown(ControlClearance * u));
    }
}

std::optional<Rect> HammerPanelLayout::FirstFreeIn(Rect column, float lowest) const {
    for (Rect place = column; place.Y <= lowest; place.Y += SearchStep.Y * _ui.U) {
        if (std::ranges::none_of(_obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(place); }))
            return place;
    }
    return std::nullopt;
}

// Columns from the right, and in each one rows from the top. The steps between columns can straddle a gap that the
// panel would fit, so it then tries the column that touches the centre zone. A short phone screen may have no room
// on the right at all: then the same search runs on the left of the centre zone, from the left edge, and failing that
// the panel goes where it hides the least of the other controls, so that none of them ends up wholly under it.
Rect HammerPanelLayout::PlaceClear(Vector2 size, const Rect& picker) {
    GatherObstacles(picker);
    const float u = _ui.U;
    const Rect safe = _ui.SafeRect();
    const Rect first{{safe.XMax() - 18.0f * u - size.X, safe.Y + 46.0f * u}, size};
    const float centreRight = (_ui.Width + CentreZone.X * u) * 0.5f;
    const float leftmost = centreRight - 1.0f;
    const float lowest = safe.YMax() - 100.0f * u - size.Y;
    for (Rect column = first; column.X >= leftmost; column.X -= SearchStep.X * u) {
        if (const std::optional<Rect> place = FirstFreeIn(column, lowest)) return *place;
    }
    if (first.X >= leftmost) {
        if (const std::optional<Rect> place = FirstFreeIn(first.WithX(centreRight), lowest)) return *place;
    }
    const float centreLeft = (_ui.Width - CentreZone.X * u) * 0.5f;
    const std::vector<Rect> columns = CandidateColumns(first);
    for (auto column = columns.rbegin(); column != columns.rend() && column->XMax() <= centreLeft + 1.0f; ++column) {
        if (const std::optional<Rect> place = FirstFreeIn(*column, lowest)) return *place;
    }
    return LeastCovering(columns, first.WithY(Max(first.Y, picker.YMax() + 8.0f * u)), lowest);
}

// Every column across the screen, from the right; the left ones that clear the centre zone are the second search.
std::vector<Rect> HammerPanelLayout::CandidateColumns(const Rect& first) const {
    std::vector<Rect> columns;
    const float leftEdge = _ui.SafeRect().X + 18.0f * _ui.U;
    for (Rect column = first; column.X >= leftEdge; column.X -= SearchStep.X * _ui.U) columns.push_back(column);
    return columns;
}

Rect HammerPanelLayout::LeastCovering(const std::vector<Rect>& columns, const Rect& fallback, float lowest) const {
    Rect best = fallback;
    float bestCovered = CoveredArea(fallback);
    for (const Rect& column : columns) {
        for (Rect place = column; place.Y <= lowest; place.Y += SearchStep.Y * _ui.U) {
            const float covered = CoveredArea(place);
            if (covered < bestCovered) {
                best = place;
                bestCovered = covered;
            }
        }
    }
    return best;
}

float HammerPanelLayout::CoveredArea(const Rect& place) const {
    float covered = 0.0f;
    for (const Rect& obstacle : _obstacles) {
        const Rect shared = Rect::Intersection(place, obstacle);
        covered += shared.Width * shared.Height;
    }
    return covered;
}

}  // namespace OstrelKethra::Client
