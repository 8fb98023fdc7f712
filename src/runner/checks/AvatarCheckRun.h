// How a check of a third-person avatar runs: it samples the watched avatar after every frame for a while, then
// writes its report.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {

// `word` begins the check's lines ("body", "legs"). A `Check` is made of the avatar, `name` and `who`; its
// `bool Sample(float dt)` is false once the avatar is gone, and its `Report()` is the text to write.
template <class Check>
Routine RunAvatarCheck(const Stage& stage, std::string_view word, std::string name, float seconds, std::string who) {
    constexpr float ShortestFrame = 0.0001f;  // Seconds; a paused frame still counts as this long.
    PlayerAvatar* avatar = WatchedAvatar(stage, who);
    if (!avatar) {
        stage.Log("{} {}: no avatar for {}", word, name, who);
        co_return;
    }
    Check check(*avatar, name, who);
    const float until = Platform::Time::Now() + seconds;
    while (Platform::Time::Now() < until) {
        co_await EndOfFrame();
        if (!check.Sample(std::max(Platform::Time::DeltaTime(), ShortestFrame))) {
            stage.Log("  FAIL {} {}: the avatar of {} went away during the check", word, name, who);
            co_return;
        }
    }
    stage.Log("{}", check.Report());
}

}  // namespace OstrelKethra::Client
