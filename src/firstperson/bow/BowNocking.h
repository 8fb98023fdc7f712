// How far an arrow is on its way to the string, from the nock progress the world view writes: the hand reaches back
// to the quiver, brings the arrow to the bow, then slides it back onto the string.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

enum class NockStage : int { OnString, Reach, Bring, Slide };

struct BowNocking {
    static constexpr float StringCurl = 0.6f;   // Of the fingers on the string.
    static constexpr float NockLaid = 0.1575f;  // Metres the arrow lies in front of the string before it slides.
    static constexpr float QuiverCurl = 0.75f;  // Of the fingers that take the arrow and bring it.
    // Scripts may tune these four.
    static inline Vector3 FpStart{0.04f, -0.16f, 0.35f};   // The nock before the camera, at rest,
    static inline Vector3 FpAnchor{0.02f, -0.13f, 0.17f};  // and at full draw.
    static inline float FpCant = -27.0f;                   // Degrees the bow leans about the aim line.
    static inline float FpDrawScale = 0.65f;               // Of the draw that the bow model shows.

    float Draw = 0.0f;
    float Nock = 1.0f;  // 1 once the arrow is on the string, or when nothing is nocking.
    bool Nocked = false;
    bool NoArrows = false;

    bool HandOnString() const { return Nocked && (NoArrows || Draw > 0.01f || Nock >= 1.0f); }
    NockStage NockStageNow() const;
    // Progress within the stage.
    float NockStageT() const;
    // How far the arrow still lies in front of the string.
    float NockSlide() const;
    float VisDraw() const;
    // How far the drawing hand has gone back to the quiver: out while it reaches, home while it brings the arrow.
    float QuiverShare() const;
    // Where the drawing hand is moved at that share, in the view model's frame: back over the shoulder in an arc.
    static Vector3 QuiverOffset(float share);
};

}  // namespace OstrelKethra::Client
