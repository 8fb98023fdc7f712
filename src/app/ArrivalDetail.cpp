#include "app/ArrivalDetail.h"

#include "base/Math.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/skins/SurfaceBaker.h"
#include "platform/render/Camera.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Node.h"
#include "platform/system/Window.h"
#include "worldview/landscape/GrassField.h"
#include "worldview/structures/looks/GradeLooks.h"
#include "worldview/structures/looks/LookWearers.h"

namespace OstrelKethra::Client {
namespace {

// The most render scale of the world's first frame at any tier: a quarter of the screen's pixels to fill, where the
// tiers begin at 0.7 to 1 of its side.
constexpr float FirstFrameScale = 0.5f;

}  // namespace

// Headless, only the frames that are read back are painted, and each is painted as the tier asks.
void ArrivalDetail::Lower() {
    int& samples = QualitySettings::Current().AntiAliasing;
    if (Window::IsHeadless() || _tierSamples != 0) return;
    BuildingSkins::BakeSmallerFirst(true);
    RenderPipeline::HoldScreenShadows(true);
    RenderPipeline::HoldScreenScale(FirstFrameScale);
    GrassField::HoldNear(true);
    RenderPipeline::HoldCompiler(true);
    _tierSamples = samples;
    samples = 1;
}

// The settings may have chosen other samples in the meantime; those are kept.
void ArrivalDetail::Restore() {
    if (_tierSamples == 0) return;
    int& samples = QualitySettings::Current().AntiAliasing;
    if (samples == 1) samples = _tierSamples;
    _tierSamples = 0;
    BuildingSkins::BakeSmallerFirst(false);
    RenderPipeline::HoldScreenShadows(false);
    RenderPipeline::HoldScreenScale(0.0f);
    GrassField::HoldNear(false);
    RenderPipeline::HoldCompiler(false);
    _sharpening = true;
}

void ArrivalDetail::Update(const Camera* camera, const StructureTable* pieces) {
    if (!_sharpening || !camera || !pieces) return;
    // The scene may be drawn at more rows than the screen's, never at fewer that matter here.
    const float rows = static_cast<float>(camera->PixelHeight()) * Max(QualitySettings::Current().RenderScale, 1.0f);
    const float reach = LookWearers::Reach(RoundToInt(rows));
    _sharpening = !LooksPrewarm::Sharpened(ArtLibrary::Instance(), pieces->All, camera->GetNode()->Position(), reach);
}

int ArrivalDetail::TierSamples() const {
    return _tierSamples != 0 ? _tierSamples : QualitySettings::Current().AntiAliasing;
}

}  // namespace OstrelKethra::Client
