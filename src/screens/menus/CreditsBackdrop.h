// The night behind the credits: a fire's glow from below, rising embers and a breathing vignette.
#pragma once

namespace OstrelKethra::Client {

class Ui;

void DrawCreditsBackdrop(const Ui& ui, float now);

}  // namespace OstrelKethra::Client
