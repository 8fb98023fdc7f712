#include "screens/overlay/ItemFeed.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "icons/Icons.h"
#include "platform/scene/Time.h"
#include "screens/controls/OnScreenControls.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float RowWidth = 150.0f, RowHeight = 44.0f, RowGap = 5.0f, SlideIn = 40.0f;
constexpr float EntrySeconds = 0.18f, BumpScale = 0.18f;

constexpr Color RowBody{0.05f, 0.06f, 0.07f, 0.62f};
constexpr Color BonusTint{1.0f, 0.72f, 0.25f};

// A line adds up what comes while it is shown; however much a server says, it stops at the most that it can say.
int AddedUpTo(int shown, int gained) {
    constexpr int Most = std::numeric_limits<int>::max();
    return gained > Most - shown ? Most : shown + gained;
}

}  // namespace

void ItemFeed::OnGained(ItemId item, int count, bool bonus) {
    if (!Items::IsValid(item) || count < 1) return;
    const float now = Time::UnscaledNow();
    const auto same = std::ranges::find_if(_feed, [&](const FeedLine* line) { return line->Item == item; });
    FeedLine* line = same != _feed.end() && now - (*same)->At < FeedHold ? *same : nullptr;
    if (line) {
        line->BumpAt = now;
    } else {
        std::erase_if(_feed, [&](const FeedLine* shown) { return shown->Item == item; });
        if (std::ssize(_feed) > FeedMax - 1) _feed.erase(_feed.begin());
        line = &FreeLine();
        *line = {item, 0, now, -10.0f, -10.0f, std::move(line->Text)};
        _feed.push_back(line);
    }
    line->At = now;
    line->Count = AddedUpTo(line->Count, count);
    if (bonus) line->BumpAt = line->BonusAt = now;
    line->Text = fmt::format("+{}", line->Count);
}

FeedLine& ItemFeed::FreeLine() {
    for (FeedLine& line : _feedPool) {
        if (std::ranges::find(_feed, &line) == _feed.end()) return line;
    }
    return _feedPool.front();  // Unreachable: at most FeedMax - 1 lines are shown when one is asked for.
}

float ItemFeed::ColumnBottom() const {
    if (Settings::TouchMode() && _controls.Set && _controls.Set->Build->Rect.Width > 0.0f)
        return _controls.Set->Build->Rect.Y - 12.0f * _ui.U;
    return 0.6f * (_ui.Height - _ui.Bottom);
}

void ItemFeed::DrawFeed() {
    const float now = Time::UnscaledNow();
    std::erase_if(_feed, [&](const FeedLine* line) { return now - line->At >= FeedHold + FeedFade; });
    if (_feed.empty()) return;
    const float pitch = (RowHeight + RowGap) * _ui.U;
    float top = ColumnBottom() - pitch * static_cast<float>(_feed.size());
    const Gui::StateScope restore;
    const GuiMatrix matrix = Gui::Matrix();
    for (const FeedLine* line : _feed) {
        DrawLine(*line, top, now);
        Gui::SetMatrix(matrix);
        top += pitch;
    }
}

void ItemFeed::DrawLine(const FeedLine& line, float top, float now) {
    const float u = _ui.U;
    const float age = now - line.At;
    const float fade = age < FeedHold ? 1.0f : 1.0f - (age - FeedHold) / FeedFade;
    const float entry = Clamp01(age / EntrySeconds);
    const float x = _ui.Width - _ui.Right - 18.0f * u - RowWidth * u + SlideIn * u * (1.0f - entry);
    const Rect row{x, top, RowWidth * u, RowHeight * u};
    if (const float since = now - line.BumpAt; since < FeedBump) {
        const float bump = 1.0f + BumpScale * Square(1.0f - since / FeedBump);
        Gui::ScaleAround({bump, bump}, {row.XMax(), row.CenterY()});
    }
    Gui::SetTint(Color::White.WithAlpha(entry * fade));
    Paint::Round(row, RowBody, 22.0f * u);
    const bool drawn = Icons::Draw({x + 4.0f * u, top + u, 42.0f * u, 42.0f * u}, line.Item);
    _label = drawn ? line.Text : fmt::format("{} {}", line.Text, Items::Get(line.Item).Name);
    Paint::Shadowed({x + 52.0f * u, top, (RowWidth - 42.0f - 14.0f) * u, RowHeight * u}, _label, _ui.Styles.FeedStyle);
    if (const float since = now - line.BonusAt; since < FeedBonusFlash) {
        Gui::SetTint(BonusTint.WithAlpha(fade * (1.0f - since / FeedBonusFlash)));
        Gui::Label({x - 56.0f * u, top, 52.0f * u, RowHeight * u}, BonusText, _ui.Styles.FeedStyle);
    }
}

}  // namespace OstrelKethra::Client
