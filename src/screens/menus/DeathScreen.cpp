#include "screens/menus/DeathScreen.h"

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/gui/text/RichText.h"
#include "screens/widgets/TextFit.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ToastShrink = 0.8f;  // The smallest share of its font that the last message is drawn at.
// The title's: a killer named with as many of the widest letters as a name may have still stands on one line whole.
constexpr float TitleShrink = 0.6f;
constexpr float NoteShrink = 0.7f;  // The smallest share of its font that the grave's note is drawn at.

}  // namespace

void DeathScreen::Draw() {
    GameClient& client = *_root.Client;
    const float u = _ui.U;
    const float width = Min(560.0f * u, _ui.Width - 40.0f * u);
    const auto row = [&](float top, float height) {
        return Rect((_ui.Width - width) * 0.5f, 0.18f * _ui.Height + top * u, width, height * u);
    };

    Paint::Backdrop({0.16f, 0.02f, 0.02f, 0.84f});
    TextFit::FitLabel(row(0.0f, 70.0f),
                      client.DeathMessage.empty() ? "Вы погибли" : RichText::Escape(client.DeathMessage),
                      _ui.Styles.DeathTitle, true, TitleShrink);
    _ui.Panel(row(86.0f, 330.0f).Grown(20.0f * u, 0.0f));

    const Rect grave = row(100.0f, 70.0f);
    if (Icons::Draw(grave.WithWidth(grave.Height), Icons::Structure(StructureKind::Grave))) {
        TextFit::BoxedLabel(grave.RightStrip(width - 82.0f * u),
                            "Вещи остались под надгробием на месте гибели — успейте вернуться за ними.",
                            _ui.Styles.RichSmall, NoteShrink);
    }
    if (_ui.Btn(row(188.0f, 84.0f), "Возродиться на берегу", {.Picked = true})) client.SendRespawn(false);
    const std::string_view atBag = client.BagAvailable ? "Возродиться в спальнике" : "Спальника нет";
    if (_ui.Btn(row(284.0f, 84.0f), atBag, {.Enabled = client.BagAvailable})) client.SendRespawn(true);
    // A server's toast comes escaped.
    TextFit::BoxedLabel(row(394.0f, 50.0f), _root.CurrentToast(), _ui.Styles.Center, ToastShrink);
}

}  // namespace OstrelKethra::Client
