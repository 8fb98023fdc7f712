// The short messages of the game and the server, as a stack of cards: a repeat of a card still on screen bumps it and
// counts, and the oldest goes when a fifth arrives. Every screen that shows toasts draws this one queue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/HudPart.h"
#include "screens/widgets/ToastTone.h"

namespace OstrelKethra::Client {

struct ToastCard {
    std::string Text;
    ToastTone Tone = ToastTone::Info;
    float At = 0.0f;        // Unscaled seconds of the last push.
    float BumpAt = -10.0f;  // Of the last repeat.
    int Times = 1;
};

class ToastQueue : public HudPart {
public:
    static constexpr int ToastMax = 4;
    static constexpr float ToastHold = 3.4f, ToastFade = 0.45f, ToastIn = 0.18f;
    static constexpr float ToastLife = ToastHold + ToastFade;

    using HudPart::HudPart;

    void PushToast(std::string_view text);
    // The newest card at `y`, centred on `cx`; the older ones stack upwards when `up`, else downwards.
    void DrawToasts(float cx, float y, bool up);

    const std::vector<ToastCard>& Cards() const { return _toastCards; }
    void Clear() { _toastCards.clear(); }

private:
    void EnsureToastStyles();
    void DrawCard(const ToastCard& card, int index, float cx, float y, bool up, float now);
    void DrawMark(ToastTone tone, const Rect& badge, float alpha) const;

    std::vector<ToastCard> _toastCards;  // Oldest first.
    GuiStyle _toastText, _toastMark;
    std::string _line;
};

}  // namespace OstrelKethra::Client
