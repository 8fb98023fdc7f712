// The mark at the centre of the screen: its shape follows what is in hand, a ring tells that the aimed thing can be
// used, and bows, crossbows and rockets get range marks.
#pragma once

#include "base/EnumNames.h"
#include "screens/HudPart.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

OSTREL_ENUM(Reticle, int, Dot, Fists, Blade, Tool, Spear, Bow, Crossbow, Pistol, Rifle, Shotgun, Rocket);

namespace ReticleLines {

Reticle ReticleOf(ItemId item);

// A rectangle over a one-pixel shadow.
void Line(const Rect& rect, Color colour);
// A line along `angle` degrees (clockwise from the right) from radius r0 to r1.
void Spoke(Vector2 centre, float angle, float r0, float r1, float thickness, Color colour);
// Four lines round a gap.
void DrawGunGap(Vector2 centre, float gap, float length, float thickness, Color colour);
// Degrees of drop of a projectile at that speed and gravity over a distance.
float DropDeg(float speed, float gravity, float distance);

}  // namespace ReticleLines

class ReticleView : public HudPart {
public:
    using HudPart::HudPart;

    // Pixels below the centre of a direction that many degrees below the view axis.
    float AnglePx(float degrees) const;

    void DrawReticle(float cx, float cy, bool aimedUse) const;

private:
    void DrawFigure(Reticle kind, ItemId item, Vector2 centre, float gap, float fade) const;
    void DrawBowMarks(Reticle kind, ItemId item, Vector2 centre, float gap, float fade) const;
    void DrawRocket(Vector2 centre, float fade) const;
};

}  // namespace OstrelKethra::Client
