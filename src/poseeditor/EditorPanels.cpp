/*
 * Draws the editor's interface in immediate mode: a call paints a control and at once reports its
 * click or new value, so drawing and editing happen in one pass. DrawProps sets the column `_p`
 * and the row top `_y`, and the row helpers then draw at `_y` and step down through Row, so the
 * order of their calls is the layout on the screen. They take references into the pose the editor
 * is working on and change it inside ClosedEdit or after BeginEdit. Only the scroll positions and
 * the measured panel height matter from one drawing to the next.
 */
#include "poseeditor/EditorPanels.h"

#include <fmt/format.h>

#include "firstperson/ViewModel.h"
#include "icons/Icons.h"
#include "platform/gui/Gui.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "poseeditor/EditorItems.h"
#include "poseeditor/HandPoseEditor.h"

namespace OstrelKethra::Client {
namespace {

using HandPoses::HandShape;
using Sel = HandPoseEditor::Sel;

constexpr Color PanelColor{0.11f, 0.12f, 0.13f};
constexpr Color LitColor{1.0f, 0.65f, 0.25f};
constexpr Color CurrentTint{1.0f, 0.8f, 0.45f};
constexpr Color UnsavedColor{0.5f, 1.0f, 0.5f};
constexpr Color AskBox{0.15f, 0.16f, 0.18f};
constexpr float RowHeight = 46.0f;
constexpr float Gap = 4.0f;
constexpr float Step = 0.005f;  // Metres, for the buttons and the keys.
constexpr float FineStep = 0.001f;
// Degrees. A slider returns a value on each draw, moved or not, so only a difference above this
// counts as an edit.
constexpr float SliderChange = 0.001f;
// The same guard for the finger sliders, whose whole range is only 1 or 2 units long.
constexpr float FingerChange = 0.0005f;
// Half a percent: at or below it an offset prints as 0, and a plus sign before that would be odd.
// An offset of 0.004 shows "0", and 0.006 shows "+1".
constexpr float ShownOffset = 0.005f;
// Metres: a reach short by half a centimetre or less gets no warning.
constexpr float ShownOverReach = 0.005f;

// By finger value order: index, middle, ring, little, thumb.
constexpr std::array<std::string_view, 5> FingerNames = {"Указательный", "Средний", "Безымянный", "Мизинец", "Большой"};

// Into -180 to 180, from any angle.
float Signed(float degrees) {
    // fmod keeps the sign of its input, so negative remainders are lifted by a full turn first.
    // 270 becomes -90, and -190 becomes 170. Exactly 180 stays 180, and -180 turns into 180 too.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

bool ShiftHeld() {
    return Gui::Current().Shift;
}

}  // namespace

// Both arguments are kept as references, so the editor and the styles must outlive the panels.
EditorPanels::EditorPanels(HandPoseEditor& editor, const EditorStyles& styles) : _editor(editor), _styles(styles) {}

// The title stays put, and the rows scroll in the view that starts 38 units down. The content is
// 20 units narrower than the panel, which leaves room for the scroll bar.
void EditorPanels::DrawList(const Rect& area) {
    Gui::Fill(area, PanelColor);
    Gui::BeginGroup(area);
    Gui::Label({10.0f, 8.0f, area.Width - 20.0f, 24.0f}, "Предметы", _styles._title);
    const Rect view{0.0f, 38.0f, area.Width, area.Height - 38.0f};
    const Rect content{0.0f, 0.0f, area.Width - 20.0f, RowHeight * static_cast<float>(_editor.Items().size())};
    _listScroll = Gui::BeginScrollView(view, _listScroll, content);
    for (std::size_t i = 0; i < _editor.Items().size(); ++i) {
        const ItemId item = _editor.Items()[i];
        const float y = RowHeight * static_cast<float>(i);
        // Items held without hands stay in the list but are greyed out and disabled. Select
        // refuses them as well, so the two checks have to agree.
        const bool hands = !EditorItems::NoHands(item);
        std::string text = EditorItems::NameOf(item);
        if (!hands) {
            text += "\n<size=10>без рук</size>";
        } else if (HandPoses::Has(item)) {
            // The dot marks an item that HandPoses has an entry for.
            text += "  <color=#8fd18f>●</color>";
        }
        const float alpha = hands ? 1.0f : 0.35f;
        Gui::StateScope scope;
        // The current row takes the full tint, the others are white with the row's own alpha.
        Gui::SetTint(item == _editor.Current() ? CurrentTint : Color{1.0f, 1.0f, 1.0f, alpha});
        Gui::SetEnabled(hands);
        if (Gui::Button({0.0f, y, area.Width - 26.0f, RowHeight - 2.0f}, text, _styles._row)) _editor.Select(item);
        // Drawn after the button so that it lies on top of it. It ends at 42 units, inside the 48
        // units of left padding that the row style keeps free of text.
        Icons::Draw({6.0f, y + 4.0f, 36.0f, 36.0f}, item, alpha);
    }
    Gui::EndScrollView();
    Gui::EndGroup();
}

// Called after a row is drawn, with the height that row took. A 30 unit button moves `_y` down by
// 34, gap included. A row drawn without this call would be painted over by the next one.
void EditorPanels::Row(float height) {
    _y += height + Gap;
}

// The scroll view needs the height of its content before the content is laid out, so it uses the
// height measured by the last draw. When rows appear or go, the scroll range catches up one draw
// later.
void EditorPanels::DrawProps(const Rect& area) {
    Gui::Fill(area, PanelColor);
    Gui::BeginGroup(area);
    const float column = area.Width - 36.0f;
    _p = {6.0f, 0.0f, column, _contentH};
    _panelScroll = Gui::BeginScrollView({0.0f, 0.0f, area.Width, area.Height}, _panelScroll,
                                        {0.0f, 0.0f, area.Width - 20.0f, _contentH});
    Gui::Label({_p.X, 6.0f, column, 24.0f}, EditorItems::NameOf(_editor.Current()), _styles._title);
    _y = 31.0f;
    if (!_editor.View()->RealArms()) {
        const std::string_view warning =
            "<color=#ff9a6a>Модель персонажа не загрузилась: руки упрощённые, позы не "
            "сохранятся правильно.</color>";
        // The text wraps, so its height depends on the column width and is measured first. Label
        // and Row must get the same number, or the rows below would overlap the text or leave a
        // hole.
        const float height = Gui::TextHeight(warning, _styles._small, column);
        Gui::Label({_p.X, _y, column, height}, warning, _styles._small);
        Row(height);
    }
    ModeRow();
    SelectionRows();
    SelectedPartRows();
    FingerBlock("Пальцы правой руки", _editor.Mode().Right);
    // An item with no grip for the left hand gets no block for it, as there is nothing on the
    // picture to adjust.
    if (_editor.HasLeft()) FingerBlock("Пальцы левой руки", _editor.Mode().Left);
    if (_editor.CanAimNow()) {
        // The label names the mode that receives the hands, which is the one not on display.
        if (Gui::Button({_p.X, _y, column, 30.0f}, _editor.Aiming() ? "Руки → в «От бедра»" : "Руки → в «В прицеле»",
                        _styles._btn))
            _editor.CopyHandsToOtherMode();
        Row(30.0f);
    }
    // Metres here, centimetres in the text: an over-reach of 0.034 is reported as 3 cm.
    if (_editor.View()->GunOverReach > ShownOverReach) {
        const std::string text =
            fmt::format("<color=#ff9a6a>Рука не дотягивается на {:.0f} см — в игре оружие подтянется к лицу.</color>",
                        _editor.View()->GunOverReach * 100.0f);
        const float height = Gui::TextHeight(text, _styles._small, column);
        Gui::Label({_p.X, _y, column, height}, text, _styles._small);
        Row(height);
    }
    // Here `_y` stands below the last row, so this is the true height plus a margin of 20, ready
    // for the next draw.
    _contentH = _y + 20.0f;
    Gui::EndScrollView();
    Gui::EndGroup();
}

// The highlight goes on a local copy of the button style. `lit` and `enabled` are independent: a
// button can show the current choice and still be out of use. The scope keeps the enabled state
// from reaching the controls drawn after it.
bool EditorPanels::LitButton(const Rect& rect, bool lit, std::string_view text, bool enabled) const {
    GuiStyle style = _styles._btn;
    if (lit && style.Background) style.Background->Normal = style.Background->Hover = LitColor;
    Gui::StateScope scope;
    Gui::SetEnabled(enabled);
    return Gui::Button(rect, text, style);
}

// Two buttons share the row, each half of the column less the gap: a column of 304 gives two of
// 150. The aim button is disabled for items that cannot aim, and a line below then says why.
void EditorPanels::ModeRow() {
    const float half = (_p.Width - Gap) / 2.0f;
    if (LitButton({_p.X, _y, half, 30.0f}, !_editor.Aiming(), "От бедра")) _editor.SetAiming(false);
    if (LitButton({_p.X + half + Gap, _y, half, 30.0f}, _editor.Aiming(), "В прицеле", _editor.CanAimNow()))
        _editor.SetAiming(true);
    Row(30.0f);
    if (!_editor.CanAimNow()) {
        Gui::Label({_p.X, _y, _p.Width, 18.0f}, "Этот предмет не прицеливается.", _styles._small);
        Row(18.0f);
    }
}

void EditorPanels::SelectionRows() {
    Gui::Label({_p.X, _y, _p.Width, 20.0f}, "<b>Что двигать</b> (клик по точке в картинке или 1–5):", _styles._label);
    Row(20.0f);
    const float half = (_p.Width - Gap) / 2.0f;
    // The buttons follow the order of SelNames, and the index is cast straight to Sel, so the
    // names and the enum values must keep the same order.
    for (int i = 0; i < static_cast<int>(HandPoseEditor::SelNames.size()); ++i) {
        const auto sel = static_cast<Sel>(i);
        // The left hand and its elbow can be chosen only while the item has a left grip, the same
        // rule that SetSelected applies.
        const bool left = sel == Sel::Left || sel == Sel::ElbowL;
        const Rect rect{_p.X + (i % 2 == 0 ? 0.0f : half + Gap), _y, half, 26.0f};
        if (LitButton(rect, _editor.Selected() == sel, HandPoseEditor::SelNames[static_cast<std::size_t>(i)],
                      !left || _editor.HasLeft()))
            _editor.SetSelected(sel);
        // Even indices go left and odd ones right, so the row ends after each odd index. With an
        // odd number of names the last button stands alone and has to end its own row, or the next
        // block would be drawn over it.
        if (i % 2 == 1 || i + 1 == static_cast<int>(HandPoseEditor::SelNames.size())) Row(26.0f);
    }
}

// Shows the numbers of the selected part: position and turn for the item, turn for a hand, and the
// elbow hint for whatever is left. The first two cases return early, so a new Sel value would land
// in the elbow case.
void EditorPanels::SelectedPartRows() {
    if (_editor.Selected() == Sel::Item) {
        PosRow("Положение (см)", _editor.Mode().ItemPos);
        EulerRows("Поворот предмета (°)", _editor.Mode().ItemEuler);
        return;
    }
    if (_editor.Selected() == Sel::Right || _editor.Selected() == Sel::Left) {
        Gui::Label({_p.X, _y, _p.Width, 18.0f}, "<b>Кисть</b>: тяните точку мышью, колесо — ближе/дальше",
                   _styles._small);
        Row(18.0f);
        if (const Node* grip = _editor.View()->GripOf(_editor.Selected() == Sel::Left)) {
            // The grip's place is turned into the camera's axes, so the figures tell where the
            // hand is in the frame and not in the scene. They are read-only: the hand itself is
            // moved by dragging its point.
            const Vector3 at = _editor.EditorCamera()->GetNode()->InverseTransformPoint(grip->Position()) * 100.0f;
            Gui::Label({_p.X, _y, _p.Width, 18.0f},
                       fmt::format("В кадре: X {:.1f}  Y {:.1f}  Z {:.1f} см", at.X, at.Y, at.Z), _styles._small);
            Row(18.0f);
        }
        EulerRows("Поворот кисти (°)", _editor.Hand(_editor.Selected()).Euler);
        return;
    }
    const std::string_view hint = "<b>Локоть</b>: тяните точку на предплечье — рука повернётся вокруг кисти.";
    const float height = Gui::TextHeight(hint, _styles._small, _p.Width);
    Gui::Label({_p.X, _y, _p.Width, height}, hint, _styles._small);
    Row(height);
    PosRow("Подсказка локтя (см)", _editor.Hand(_editor.Selected()).Elbow);
}

// `value` is in metres and is shown in centimetres. One click adds 0.005, so a shown 12.0 becomes
// 12.5, or 12.1 with Shift held. The lambdas capture by reference and change the pose only inside
// ClosedEdit, which makes each click an edit of its own.
void EditorPanels::PosRow(std::string_view title, Vector3& value) {
    Gui::Label({_p.X, _y, _p.Width, 20.0f}, fmt::format("<b>{}</b>", title), _styles._label);
    Row(20.0f);
    constexpr std::array<std::string_view, 3> axes = {"X (вправо)", "Y (вверх)", "Z (вперёд)"};
    for (int axis = 0; axis < 3; ++axis) {
        const float step = ShiftHeld() ? FineStep : Step;
        Gui::Label({_p.X, _y, 110.0f, 24.0f}, axes[static_cast<std::size_t>(axis)], _styles._label);
        Gui::Label({_p.X + 112.0f, _y, 70.0f, 24.0f}, fmt::format("{:.1f}", value[axis] * 100.0f), _styles._label);
        if (Gui::Button({_p.X + _p.Width - 76.0f, _y, 36.0f, 24.0f}, "−", _styles._btn))
            _editor.ClosedEdit([&] { value[axis] -= step; });
        if (Gui::Button({_p.X + _p.Width - 36.0f, _y, 36.0f, 24.0f}, "+", _styles._btn))
            _editor.ClosedEdit([&] { value[axis] += step; });
        Row(24.0f);
    }
}

// Stored angles may lie outside the slider's range, so they are wrapped for display only. A stored
// 350 shows as -10 and stays 350 until the slider is moved; then the wrapped value is written.
void EditorPanels::EulerRows(std::string_view title, Vector3& euler) {
    Gui::Label({_p.X, _y, _p.Width, 20.0f}, fmt::format("<b>{}</b>", title), _styles._label);
    Row(20.0f);
    Gui::Label({_p.X, _y, _p.Width, 16.0f}, "или тяните правой кнопкой мыши в картинке", _styles._small);
    Row(16.0f);
    constexpr std::array<std::string_view, 3> axes = {"Наклон X", "Поворот Y", "Крен Z"};
    for (int axis = 0; axis < 3; ++axis) {
        const float shown = Signed(euler[axis]);
        Gui::Label({_p.X, _y, 80.0f, 22.0f}, axes[static_cast<std::size_t>(axis)], _styles._label);
        const float slid =
            Gui::HorizontalSlider({_p.X + 82.0f, _y + 4.0f, _p.Width - 140.0f, 16.0f}, shown, -180.0f, 180.0f);
        Gui::Label({_p.X + _p.Width - 52.0f, _y, 52.0f, 22.0f}, fmt::format("{:.1f}", shown), _styles._label);
        if (std::abs(slid - shown) > SliderChange) {
            // Before the write, so that the edit starts from the old angle. A drag comes through
            // here on each draw in which the slider moved, unlike the one-click changes that use
            // ClosedEdit.
            _editor.BeginEdit();
            euler[axis] = slid;
        }
        Row(22.0f);
    }
}

// A hand comes in two forms. With Offsets set, its finger values correct a grip that is fitted by
// itself, from -1 to 1; without it they are the curl, from 0 open to 1 a fist. The hint, the
// captions and the slider ranges all follow that flag.
void EditorPanels::FingerBlock(std::string_view title, HandShape& hand) {
    Gui::Label({_p.X, _y, _p.Width, 20.0f}, fmt::format("<b>{}</b>", title), _styles._label);
    Row(20.0f);
    const std::string_view hint =
        hand.Offsets ? "Пальцы сами обхватывают рукоять; ползунки: −100 разогнуть … +100 согнуть сильнее"
                     : "Старый формат: 0 — разжат, 100 — кулак (нажмите «Подогнать пальцы»)";
    const float height = Gui::TextHeight(hint, _styles._small, _p.Width);
    Gui::Label({_p.X, _y, _p.Width, height}, hint, _styles._small);
    Row(height);
    const std::string refit = hand.Offsets ? "Подогнать пальцы (сбросить смещения)" : "Подогнать пальцы";
    if (Gui::Button({_p.X, _y, _p.Width, 26.0f}, refit, _styles._btn)) {
        _editor.ClosedEdit([&] { hand.Refit(); });
        _editor.Say("Пальцы подогнаны к рукояти");
    }
    Row(26.0f);
    // Thumb first on the screen, as a hand is read.
    for (const int finger : {Finger::Thumb, Finger::Index, Finger::Middle, Finger::Ring, Finger::Little})
        FingerSlider(hand, finger, FingerNames[static_cast<std::size_t>(finger)]);
    const std::string_view trigger = hand.Offsets ? " Указательный на спуске (сам ложится на спуск при выстреле)"
                                                  : " Палец на спуске (указательный)";
    // A caption that wraps makes the toggle taller than the usual 22, and Row below takes the same
    // height.
    const float toggleHeight = Max(22.0f, Gui::TextHeight(trigger, _styles._toggle, _p.Width));
    const bool onTrigger = Gui::Toggle({_p.X, _y, _p.Width, toggleHeight}, hand.Trigger, trigger, _styles._toggle);
    if (onTrigger != hand.Trigger) _editor.ClosedEdit([&] { hand.Trigger = onTrigger; });
    Row(toggleHeight);
    AllFingersSlider(hand);
}

void EditorPanels::FingerSlider(HandShape& hand, int finger, std::string_view name) {
    const float least = hand.Offsets ? -1.0f : 0.0f;
    // In the older form a finger on the trigger has no curl of its own to set, so its slider is
    // disabled and the word for the trigger replaces the number. With offsets the index finger
    // stays adjustable.
    const bool onTrigger = finger == Finger::Index && hand.Trigger && !hand.Offsets;
    float& value = hand.Fingers[finger];
    Gui::Label({_p.X, _y, 100.0f, 22.0f}, name, _styles._label);
    std::string shown = fmt::format("{:.0f}", value * 100.0f);
    if (hand.Offsets && value > ShownOffset) shown = "+" + shown;
    {
        Gui::StateScope scope;
        Gui::SetEnabled(!onTrigger);
        const float slid =
            Gui::HorizontalSlider({_p.X + 102.0f, _y + 4.0f, _p.Width - 150.0f, 16.0f}, value, least, 1.0f);
        if (!onTrigger && std::abs(slid - value) > FingerChange) {
            _editor.BeginEdit();
            value = slid;
        }
    }
    Gui::Label({_p.X + _p.Width - 44.0f, _y, 44.0f, 22.0f}, onTrigger ? "спуск" : shown, _styles._label);
    Row(22.0f);
}

// Shows the mean and moves all the fingers by the same amount, so their differences last until one
// meets a limit. With 0, 0.2, 0.4, 0.6 and 0.8 the mean is 0.4; sliding it to 0.7 gives 0.3, 0.5,
// 0.7, 0.9 and 1, the last cut from 1.1. The mean is then 0.68, a little short of the slider.
void EditorPanels::AllFingersSlider(HandShape& hand) {
    const float least = hand.Offsets ? -1.0f : 0.0f;
    float mean = 0.0f;
    for (const float value : hand.Fingers) mean += value;
    mean /= static_cast<float>(hand.Fingers.size());
    Gui::Label({_p.X, _y, 100.0f, 22.0f}, "Все пальцы", _styles._label);
    const float slid = Gui::HorizontalSlider({_p.X + 102.0f, _y + 4.0f, _p.Width - 150.0f, 16.0f}, mean, least, 1.0f);
    if (std::abs(slid - mean) > FingerChange) {
        _editor.BeginEdit();
        for (float& value : hand.Fingers) value = Clamp(value + slid - mean, least, 1.0f);
    }
    Row(22.0f);
}

void EditorPanels::DrawBottom(const Rect& area) {
    // Six buttons with five gaps of 6 between them: an area 630 wide gives buttons of 100, one
    // every 106.
    const float width = (area.Width - 30.0f) / 6.0f;
    const auto at = [&](int i) { return Rect{area.X + static_cast<float>(i) * (width + 6.0f), area.Y, width, 40.0f}; };

    {
        GuiStyle style = _styles._rich;
        if (_editor.Unsaved() && style.Background) style.Background->Normal = style.Background->Hover = UnsavedColor;
        if (Gui::Button(at(0), "Сохранить\n<size=10>Ctrl+S</size>", style)) _editor.Save();
    }
    if (Gui::Button(at(1), "Сбросить", _styles._btn)) _editor.ResetPose();
    if (Gui::Button(at(2), "Следующий предмет\n<size=10>N</size>", _styles._rich)) _editor.Next();
    {
        // The count goes into the caption, and with no similar items the button is disabled.
        const std::size_t similar = _editor.SameClass().size();
        const std::string_view form = !EditorItems::IsGun(_editor.Current()) ? "Копировать на похожие ({})"
                                      : EditorItems::Handgun(_editor.Current()) ? "Копировать на все пистолеты ({})"
                                                                                : "Копировать на все винтовки ({})";
        Gui::StateScope scope;
        Gui::SetEnabled(similar > 0);
        // The caption is chosen at run time, so fmt cannot check it while compiling and needs
        // fmt::runtime. Each of the three forms must hold exactly one placeholder that fits a
        // count.
        if (Gui::Button(at(3), fmt::format(fmt::runtime(form), similar), _styles._btn)) _editor.CopyToClass();
    }
    if (Gui::Button(at(4), "Экспорт\n<size=10>файл рядом с игрой</size>", _styles._rich)) _editor.Export();
    if (Gui::Button(at(5), "Выход\n<size=10>Esc</size>", _styles._rich)) _editor.Leave();

    const std::string status = _editor.StatusLine();
    if (!status.empty())
        Gui::Label({area.X, area.Y + 48.0f, area.Width, 34.0f}, "<color=#ffd27a>" + status + "</color>",
                   _styles._label);
    // The help takes what is left below the status line, and its height is held at zero when the
    // area is shorter than 86.
    Gui::Label({area.X, area.Y + 86.0f, area.Width, Max(area.Height - 86.0f, 0.0f)},
               "Левая кнопка мыши — тянуть точку (жёлтая — предмет, красная/синяя — правая/левая кисть, светлые — "
               "локти). Правая кнопка — крутить. Колесо — ближе/дальше. Стрелки и PageUp/PageDown — сдвиг на 5 мм (с "
               "Shift — 1 мм). Пробел — «От бедра»/«В прицеле», Tab — во весь экран, Ctrl+Z — отменить, N — следующий "
               "предмет.",
               _styles._small);
}

void EditorPanels::DrawAskClose(float width, float height) {
    Gui::Fill({0.0f, 0.0f, width, height}, {0.0f, 0.0f, 0.0f, 0.55f});
    const Rect box = Rect::Centered({width / 2.0f, height / 2.0f}, 420.0f, 160.0f);
    Gui::Fill(box, AskBox);
    Gui::Label({box.X + 16.0f, box.Y + 14.0f, 388.0f, 50.0f}, "Есть несохранённые изменения. Сохранить перед выходом?",
               _styles._label);
    // Three of these and two gaps of 6 fill the 388 units between the box's margins of 16.
    const float buttonWidth = 125.33f;
    const float top = box.YMax() - 56.0f;
    const auto at = [&](int i) {
        return Rect{box.X + 16.0f + static_cast<float>(i) * (buttonWidth + 6.0f), top, buttonWidth, 40.0f};
    };
    if (Gui::Button(at(0), "Сохранить", _styles._btn)) {
        _editor.StayOpen();
        _editor.Close(true);
    }
    if (Gui::Button(at(1), "Не сохранять", _styles._btn)) _editor.Close(false);
    if (Gui::Button(at(2), "Отмена", _styles._btn)) _editor.StayOpen();
}

}  // namespace OstrelKethra::Client
