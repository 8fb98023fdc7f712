// What one turn of the frame loop does with its picture. A window that nobody can see, because it is minimised or
// hidden, still runs the simulation and keeps its connection, but paints nothing and takes its turns slowly, so that a
// game left in the background does not keep the processor busy.
#pragma once

namespace OstrelKethra::Platform {

struct FrameCircumstances {
    bool Headless = false;
    bool OutOfSight = false;     // The window is minimised or hidden.
    bool PictureWanted = false;  // Someone reads this frame back.
    bool Uncapped = false;       // -uncapped: a headless run that never waits.
    int TargetFrameRate = 0;     // Frames a second for a window in sight; 0 or less: no limit.
    // Where the picture is to wait for the display but presenting it does not (a software renderer), the display's
    // rate, which the loop keeps to itself; 0 where presenting waits or nothing is to.
    int UnheldVSyncRate = 0;
    // Pictures a second that a window in sight paints at most, whatever its frames' pace; 0 or less: every frame's.
    int PaintRate = 0;
    double SecondsSincePainted = 0.0;  // Since the last picture shown in the window.
};

struct FramePlan {
    bool Paint = false;     // Rasterise the frame, not only count it.
    bool Present = false;   // Show it in the window.
    int FrameRate = 0;      // Frames a second to hold the loop to; 0 or less never waits.
    bool HeldBack = false;  // Neither painted nor shown only for the paint rate: shown after all if asked to be.
};

FramePlan PlanFrame(const FrameCircumstances& circumstances);

}  // namespace OstrelKethra::Platform
