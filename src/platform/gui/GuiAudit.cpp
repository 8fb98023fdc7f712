/*
 * Gathers the worst spill of each kind into one report kept at namespace scope. Start clears the
 * report and turns the notes on, NoteDrawn and NoteText then raise its figures, and Stop turns
 * them off and returns a copy. The open panel and the count of BeyondEdges scopes are kept up
 * whether or not a check is watching.
 */
#include "platform/gui/GuiAudit.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/system/Screen.h"

namespace OstrelKethra::Platform::GuiAudit {
namespace {

bool watching = false;
// A count rather than a flag, so that scopes can nest. Above 0 it silences NoteDrawn but not
// NoteText.
int beyondEdges = 0;
std::optional<GuiClip> panel;
GuiAuditReport findings;

// The comparison is strict: the first of equal spills stays, and 0 or less is not recorded,
// because Pixels starts at 0.
void Keep(GuiSpill& worst, float pixels, std::string_view what) {
    if (pixels <= worst.Pixels) return;
    worst.Pixels = pixels;
    worst.What = what;
}

bool CoversWindow(const GuiClip& bounds, int width, int height) {
    return bounds.Left <= 0 && bounds.Top <= 0 && bounds.Right >= width && bounds.Bottom >= height;
}

// How far the shown part stands past the frame's edges.
int Past(const GuiClip& shown, const GuiClip& frame) {
    // The largest single side counts, not the sum: (-4, 10) to (1930, 50) in a frame from (0, 0)
    // to (1920, 1080) gives 10.
    return std::max(
        {0, frame.Left - shown.Left, frame.Top - shown.Top, shown.Right - frame.Right, shown.Bottom - frame.Bottom});
}

std::string Described(std::string_view what, const GuiClip& bounds) {
    return fmt::format("{} from ({}, {}) to ({}, {})", what, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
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
    // Without this, a shape apart from the reach would become an inside-out rectangle below and
    // measure as a false spill.
    if (!grouped) return;
    const GuiClip shown{std::max(bounds.Left, reach.Left), std::max(bounds.Top, reach.Top),
                        std::min(bounds.Right, reach.Right), std::min(bounds.Bottom, reach.Bottom)};
    const int pastPanel = panel ? Past(shown, *panel) : 0;
    // The description is formatted just for a new worst, which spares the other shapes the cost.
    if (static_cast<float>(pastPanel) > findings.PastPanel.Pixels)
        findings.PastPanel = {static_cast<float>(pastPanel), Described(what, bounds)};
    const int past = Past(shown, {0, 0, width, height});
    if (static_cast<float>(past) <= findings.OffWindow.Pixels) return;
    findings.OffWindow = {static_cast<float>(past), Described(what, bounds)};
}

std::optional<GuiClip> OpenPanel(std::optional<GuiClip> frame) {
    return std::exchange(panel, frame);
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
    // A wrapped text that is too tall counts here as well as in TooTall.
    if (lines > 1) Keep(findings.WrappedTooTall, taller, text);
    if (wordsCut > findings.WordCut.Words) findings.WordCut = {wordsCut, std::string(text)};
}

}  // namespace OstrelKethra::Platform::GuiAudit
