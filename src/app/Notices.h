// The short texts with which the game answers the player: toasts, and hints under the reticle.
#pragma once

#include <string>
#include <string_view>

namespace OstrelKethra::Client {

class PlayState;

class Notices {
public:
    void ShowToast(const std::string& text);
    void ShowReachHint(std::string text);

    // The newest of each; empty once its time is up.
    std::string_view CurrentToast() const;
    std::string_view ReachHint() const;

    // For what a held button would repeat: true at most once per interval, all such notices together.
    bool MayRepeat(float seconds);

protected:
    explicit Notices(const PlayState& play) : _play(play) {}

private:
    const PlayState& _play;
    std::string _toast, _reachHint;
    float _toastUntil = 0.0f, _reachHintUntil = 0.0f, _repeatAt = 0.0f;
};

}  // namespace OstrelKethra::Client
