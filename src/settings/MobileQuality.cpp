/*
 * Sorts the device into a tier and sets the renderer to match. Apply stores the tier, switches the
 * shader keyword and hands the one shared scaler its range; Tick then feeds that scaler frame
 * times and copies its scale into the quality settings when it moves. SetupCamera goes by the
 * stored tier, so it has to run after Apply.
 */
#include "settings/MobileQuality.h"

#include <algorithm>

#include "base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/QualitySettings.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Device.h"
#include "settings/RenderScaler.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::MobileQuality {
namespace {

struct ScaleRange {
    float Lowest;
    float Highest;
};

constexpr ScaleRange LowRange{0.45f, 0.70f};
constexpr ScaleRange MidRange{0.65f, 0.85f};
constexpr float LowLodBias = 0.5f;
constexpr int MidTierMegabytes = 3500;
constexpr const char* LowKeyword = "OSTREL_LOW";

// Matched as substrings of the graphics name, so a cut-off entry covers a series: "Adreno (TM) 50"
// also matches "Adreno (TM) 505".
constexpr std::string_view WeakGraphics[] = {"PowerVR",       "Mali-G52",      "Mali-G51",       "Mali-T",
                                             "Adreno (TM) 3", "Adreno (TM) 4", "Adreno (TM) 50", "Adreno (TM) 51"};

RenderScaler scaler;

// SetRange jumps to the top of the range, and Tick writes the scale only when it changes, so the
// new one is copied here.
void SetScaleRange(ScaleRange range) {
    scaler.SetRange(range.Lowest, range.Highest);
    QualitySettings::Current().RenderScale = scaler.Scale();
}

void DropCostlyEffects() {
    QualitySettings& quality = QualitySettings::Current();
    quality.AntiAliasing = 1;
    quality.ShadowDistance = 0.0f;
    quality.LodBias = LowLodBias;
    quality.SceneMipsSkipped = 1;
}

}  // namespace

Tier Detect() {
    // Any value but low and mid counts as high.
    if (const auto asked = CommandLine::ValueOf("-tier")) {
        return *asked == "low" ? Tier::Low : *asked == "mid" ? Tier::Mid : Tier::High;
    }
    const DeviceInfo& device = Device::Info();
    const auto isInDevice = [&](std::string_view name) { return device.GraphicsName.find(name) != std::string::npos; };
    // A desktop without a graphics card draws more slowly than the weakest phone.
    if (Device::DrawsOnProcessor(device.GraphicsName)) return Tier::Low;
    if (!Settings::IsMobile()) return Tier::High;
    // Either sign of weakness is enough: 3000 MB is Low whatever the graphics, and so is 6000 MB
    // with a "Mali-G52". A phone reaches High only through the switch.
    return device.MemoryMegabytes < MidTierMegabytes || std::ranges::any_of(WeakGraphics, isInDevice) ? Tier::Low
                                                                                                      : Tier::Mid;
}

Tier Apply() {
    Current = Detect();
    // Set on every Apply, so that a keyword left on by an earlier low tier goes off again.
    ShaderGlobals::SetKeyword(LowKeyword, Current == Tier::Low);
    if (Current == Tier::High) {
        ForceScale(QualitySettings::Current().RenderScale);
        return Current;
    }
    if (Current == Tier::Low) DropCostlyEffects();
    const ScaleRange range = Current == Tier::Low ? LowRange : MidRange;
    SetScaleRange(range);
    const DeviceInfo& device = Device::Info();
    Log::Info("MobileQuality: {} tier on {} ({}, {} MB), render scale {:.2f}..{:.2f}", NameOf(Current), device.Model,
              device.GraphicsName, device.MemoryMegabytes, range.Lowest, range.Highest);
    return Current;
}

void SetupCamera(Camera& camera) {
    if (Current == Tier::Low) SetPostProcessing(camera, false);
}

void SetPostProcessing(Camera& camera, bool on) {
    camera.PostProcessing = on;
}
void SetShadowDistance(float metres) {
    QualitySettings::Current().ShadowDistance = metres;
}
void ForceScale(float scale) {
    // With equal ends the scaler's Tick returns at once, which is what pins the scale.
    SetScaleRange({scale, scale});
}
float RenderScale() {
    return scaler.Scale();
}

void Tick(float dt) {
    if (scaler.Tick(dt)) QualitySettings::Current().RenderScale = scaler.Scale();
}

}  // namespace OstrelKethra::Client::MobileQuality
