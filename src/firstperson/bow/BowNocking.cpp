/*
 * Works out from the draw and the nock progress where the arrow and the drawing hand are.
 * NockStageNow picks the stage and the other getters switch on it, so they agree with each other.
 * Nothing is stored between calls.
 */
#include "firstperson/bow/BowNocking.h"

#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BringFrom = 0.36f;
constexpr float SlideFrom = 0.66f;

}  // namespace

NockStage BowNocking::NockStageNow() const {
    // An actual draw overrides the nock progress, so the hand does not reach back while the string
    // is bent.
    if (NoArrows || Draw > 0.01f || Nock >= 1.0f) return NockStage::OnString;
    if (Nock < BringFrom) return NockStage::Reach;
    return Nock < SlideFrom ? NockStage::Bring : NockStage::Slide;
}

float BowNocking::NockStageT() const {
    switch (NockStageNow()) {
        case NockStage::Reach: return Nock / BringFrom;
        // A Nock of 0.51 gives 0.15 / 0.3, half way through the stage.
        case NockStage::Bring: return (Nock - BringFrom) / (SlideFrom - BringFrom);
        case NockStage::Slide: return (Nock - SlideFrom) / (1.0f - SlideFrom);
        default: return 1.0f;
    }
}

float BowNocking::NockSlide() const {
    switch (NockStageNow()) {
        case NockStage::Bring: return NockLaid;
        case NockStage::Slide: return NockLaid * (1.0f - Ease::InOutSine(Clamp01(NockStageT())));
        default: return 0.0f;
    }
}

float BowNocking::VisDraw() const {
    return Clamp01(Draw) * FpDrawScale;
}

float BowNocking::QuiverShare() const {
    switch (NockStageNow()) {
        case NockStage::Reach: return Clamp01(NockStageT());
        case NockStage::Bring: return 1.0f - Clamp01(NockStageT());
        default: return 0.0f;
    }
}

Vector3 BowNocking::QuiverOffset(float share) {
    const float away = Ease::InOutSine(share);
    // The arc term is 0 at both ends and 0.5 in the middle, so it bends the path without moving
    // where it starts or stops.
    const float arc = 2.0f * away * (1.0f - away);  // Lifts the hand clear of the head on the way.
    const float far = away * away;
    return {0.2f * far + 0.12f * arc, 0.26f * far + 0.2f * arc, -0.5f * far - 0.04f * arc};
}

}  // namespace OstrelKethra::Client
