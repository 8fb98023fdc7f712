#include "platform/gui/GuiAudit.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/system/Screen.h"

namespace OstrelKethra::Platform::GuiAudit {
namespace {

bool watching = false;
int beyondEdges = 0;
GuiAuditReport findings;

void Keep(GuiSpill& worst, float pixels, std::string_view what) {
    if (pixels <= worst.Pixels) return;
    worst.Pixels = pixels;
    worst.What = what;
}

bool CoversWindow(const GuiClip& bounds, int width, int height) {
    return bounds.Left <= 0 && bounds.Top <= 0 && bounds.Right >= width && bounds.Bottom >= height;
}

}  // namespace

void Start() {
    findings = {};
    watching = true;
}

GuiAuditReport Stop() {
    watching = false;
    return findings;
}

bool Watching() {
    return watching;
}

void NoteDrawn(const GuiClip& bounds, const GuiClip& clip, std::string_view what) {
    const int width = Screen::Width(), height = Screen::Height();
    if (!watching || beyondEdges > 0 || clip.IsEmpty() || CoversWindow(bounds, width, height)) return;
    // Only the window's own edges count: a group's clip inside them cuts on purpose.
    const int past =
        std::max({clip.Left <= 0 ? -bounds.Left : 0, clip.Top <= 0 ? -bounds.Top : 0,
                  clip.Right >= width ? bounds.Right - width : 0, clip.Bottom >= height ? bounds.Bottom - height : 0});
    if (static_cast<float>(past) <= findings.OffWindow.Pixels) return;
    findings.OffWindow = {static_cast<float>(past), fmt::format("{} from ({}, {}) to ({}, {})", what, bounds.Left,
                                                                bounds.Top, bounds.Right, bounds.Bottom)};
}

BeyondEdges::BeyondEdges() {
    ++beyondEdges;
}

BeyondEdges::~BeyondEdges() {
    --beyondEdges;
}

void NoteText(float wider, float taller, int lines, int wordsCut, std::string_view text) {
    if (!watching) return;
    Keep(findings.TooWide, wider, text);
    Keep(findings.TooTall, taller, text);
    if (lines > 1) Keep(findings.WrappedTooTall, taller, text);
    if (wordsCut > findings.WordCut.Words) findings.WordCut = {wordsCut, std::string(text)};
}

}  // namespace OstrelKethra::Platform::GuiAudit
