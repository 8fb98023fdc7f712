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

void NoteDrawn(const GuiClip& bounds, const GuiClip& reach, std::string_view what) {
    const int width = Screen::Width(), height = Screen::Height();
    if (!watching || beyondEdges > 0 || CoversWindow(bounds, width, height)) return;
    // What a group cuts away it hides on purpose; what the groups would show and the window does not is lost.
    const bool grouped = bounds.Right >= reach.Left && bounds.Left <= reach.Right && bounds.Bottom >= reach.Top &&
                         bounds.Top <= reach.Bottom && !reach.IsEmpty();
    if (!grouped) return;
    const GuiClip shown{std::max(bounds.Left, reach.Left), std::max(bounds.Top, reach.Top),
                        std::min(bounds.Right, reach.Right), std::min(bounds.Bottom, reach.Bottom)};
    const int past = std::max({0, -shown.Left, -shown.Top, shown.Right - width, shown.Bottom - height});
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
