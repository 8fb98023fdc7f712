// Where sounds come from when their source is off screen or far: an icon pushed to the screen's edge toward each
// heard sound, tinted by its kind and closeness, with threat cues from animals on top: a paw when one notices the
// player, and a claw slash near the centre when one bites.
#pragma once

#include <vector>

#include "audio/SoundCat.h"
#include "platform/scene/Node.h"
#include "screens/HudPart.h"
#include "screens/overlay/SoundMarkIcons.h"
#include "screens/overlay/ThreatMarks.h"

namespace OstrelKethra::Client {

class SoundMarks final : public HudPart, public SoundMarkSink {
public:
    static constexpr int MaxMarks = 24, MaxPaws = 2, MaxThreats = 8;
    static constexpr float ClawSeconds = 1.8f, PawSeconds = 2.4f;

    SoundMarks(const HudContext& context, GameClient& client);

    void Add(Vector3 at, SoundCat cat, float distance, float range, int key) override;
    void Step();
    void Draw();

    int ThreatCount(ThreatMarks::Cue kind) const;
    int SoundCount(SoundCat cat) const;

    // 0 straight ahead of the camera, positive to the right, ±π behind.
    static float AngleTo(const Node& camera, Vector3 world);
    // Snaps in, holds for the first 35 % of its life and eases out.
    static float Fade(float age, float life);

private:
    struct Mark {
        Vector3 Pos;
        SoundCat Cat = SoundCat::None;
        float Close = 0.0f, At = 0.0f, Life = 0.0f;
        int Key = 0;
    };
    struct Threat {
        ThreatMarks::Cue Kind = ThreatMarks::Cue::Claw;
        int Animal = 0;
        Vector3 Pos;
        float At = 0.0f;
    };

    void TakeThreats(float now);
    void DrawAt(SoundMarkIcons::Icon icon, Vector3 world, Color colour, float alpha, float size, float scale) const;
    void DrawClaw(Vector3 world, float alpha, float scale) const;

    GameClient& _c;
    ThreatMarks _threat;
    std::vector<Mark> _marks;
    std::vector<Threat> _threats;
    std::vector<ThreatMarks::Mark> _taken;
};

}  // namespace OstrelKethra::Client
