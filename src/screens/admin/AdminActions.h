// The actions tab of the admin panel: rows of command buttons, the time of day and a help line.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "screens/HudPart.h"
#include "screens/widgets/ScrollPage.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class AdminActions : public HudPart {
public:
    explicit AdminActions(const HudContext& context) : HudPart(context) {}

    void Draw(GameClient& client, const Rect& area, const std::function<void()>& showMap);
    // A tab was picked: the actions start at their top when they are shown again.
    void ResetScroll() { _scroll.Leave(); }

    // Under the time row on a desktop.
    static constexpr std::string_view KeysHelp =
        "<color=#a8acb0>Полёт: W — по направлению взгляда, Пробел — вверх, присед — вниз, Shift — быстрее. Вид от "
        "3-го лица: Alt + мышь — облёт, Alt + колесо — ближе/дальше. F1 — открыть / закрыть панель.</color>";

private:
    // One row of the table as it is being laid out.
    struct Row {
        Rect Area;
        float Y = 0.0f, LabelW = 0.0f, X = 0.0f, W = 0.0f, RowH = 0.0f, Gap = 0.0f;
    };

    void DrawRows(GameClient& client, Row& row, const std::function<void()>& showMap);
    float DrawHelp(const Row& row) const;
    void Label(const Row& row, std::string_view label) const;
    // The index of the pressed button, or -1; moves the row on.
    int Buttons(Row& row, std::string_view label, std::span<const std::string_view> names,
                std::span<const bool> picked);
    void VehicleRow(GameClient& client, Row& row);
    void PlayerRow(GameClient& client, Row& row);
    void ViewRow(Row& row);
    void LookRow(Row& row);
    void TeleportRow(GameClient& client, Row& row, const std::function<void()>& showMap);
    void AnimalRow(GameClient& client, Row& row);
    void TimeRow(GameClient& client, Row& row);

    float _adminTime = -1.0f;            // A day fraction, or -1 before the slider has moved.
    float _adminTimeSent = -10.0f;       // Unscaled time of the last time command.
    std::string _timeClock, _timeLabel;  // The time row's label, made again only when its clock changes.
    ScrollPage _scroll;
};

}  // namespace OstrelKethra::Client
