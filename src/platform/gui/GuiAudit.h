// Watches a repaint for what a player would see cut off: a shape or a text that reaches past the edge of the window, or
// lies wholly beyond it, or past the frame of the panel that holds it, or a text laid out wider or taller than the box
// it was drawn in. It is off unless a check starts it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/draw/GuiDrawList.h"

namespace OstrelKethra::Platform {

struct GuiSpill {
    float Pixels = 0.0f;  // The worst, in screen pixels.
    std::string What;     // The text, or the bounds of the shape, that spilled that far.
};

// The text that a line break cut across the most words.
struct GuiCut {
    int Words = 0;
    std::string What;
};

struct GuiAuditReport {
    GuiSpill OffWindow;
    GuiSpill TooWide;         // A line that runs on past its box's side.
    GuiSpill TooTall;         // Lines that run on below its box.
    GuiSpill WrappedTooTall;  // The same of a text on more than one line.
    GuiCut WordCut;           // A word too long for its box, broken across lines.
    GuiSpill PastPanel;       // Something a panel holds that stands past the panel's own frame.
};

namespace GuiAudit {

// Forgets what earlier repaints showed and starts watching.
void Start();
GuiAuditReport Stop();
bool Watching();

// Something drawn at these screen bounds inside groups that reach that far, whether or not the window shows any of it.
// Past a group's side it is hidden on purpose, and a shape that covers the whole window is a backdrop; past the
// window's edge, as far as the groups reach, it spills.
void NoteDrawn(const GuiClip& bounds, const GuiClip& reach, std::string_view what);

// While one lives, what is drawn may reach past the window: a backdrop's glows and the embers that rise into it.
class [[nodiscard]] BeyondEdges {
public:
    BeyondEdges();
    ~BeyondEdges();
    BeyondEdges(const BeyondEdges&) = delete;
    BeyondEdges& operator=(const BeyondEdges&) = delete;
};

// What is drawn from here on is held by a panel of these screen bounds, or by none; returns the panel that held it
// before, to be given back when this one is done.
std::optional<GuiClip> OpenPanel(std::optional<GuiClip> frame);

// A text whose layout is this many screen pixels wider and taller than its box, on that many lines, and broke that
// many words.
void NoteText(float wider, float taller, int lines, int wordsCut, std::string_view text);

}  // namespace GuiAudit
}  // namespace OstrelKethra::Platform
