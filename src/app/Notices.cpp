/*
 * Holds one toast and one reach hint, each with the time at which it runs out. A new text replaces
 * the old and starts its time afresh; an expired one stays stored but reads as empty.
 */
#include "app/Notices.h"

#include "app/GameScreens.h"
#include "app/PlayState.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ToastSeconds = 3.0f;
constexpr float ReachHintSeconds = 1.2f;

}  // namespace

void Notices::ShowToast(const std::string& text) {
    _toast = text;
    _toastUntil = Time::UnscaledNow() + ToastSeconds;
    if (_play.Screens) _play.Screens->PushToast(text);
}

void Notices::ShowReachHint(std::string text) {
    _reachHint = std::move(text);
    _reachHintUntil = Time::UnscaledNow() + ReachHintSeconds;
}

std::string_view Notices::CurrentToast() const {
    return Time::UnscaledNow() <= _toastUntil ? _toast : std::string_view();
}

std::string_view Notices::ReachHint() const {
    return Time::UnscaledNow() < _reachHintUntil ? _reachHint : std::string_view();
}

// True at most once per `seconds`; a refused call does not lengthen the wait.
bool Notices::MayRepeat(float seconds) {
    if (Time::UnscaledNow() <= _repeatAt) return false;
    _repeatAt = Time::UnscaledNow() + seconds;
    return true;
}

}  // namespace OstrelKethra::Client
