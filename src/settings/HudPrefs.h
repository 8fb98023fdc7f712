// Every preference of the on-screen controls and the in-game HUD, and its stored form: "key=value" pairs joined by ';'.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

OSTREL_ENUM(MoveScheme, int, FloatingStick, FixedStick, Buttons);
OSTREL_ENUM(MicMode, int, PushToTalk, Toggle, Open);
OSTREL_ENUM(GyroMode, int, Off, Always, Aiming);
OSTREL_ENUM(MiniMapMode, int, Off, NorthUp, Rotating);

// What the player changed about one control in the layout editor.
struct HudButtonPref {
    float X = 0.0f;  // Offset of the centre in interface units, right and down.
    float Y = 0.0f;
    float Scale = 1.0f;     // On top of the common ButtonScale.
    float Opacity = -1.0f;  // Negative: the common ButtonOpacity.

    bool IsDefault() const;
};

struct HudPrefs {
    static constexpr int Version = 1;
    static constexpr float MinScale = 0.6f, MaxScale = 1.6f;
    static constexpr float MinOpacity = 0.15f, MaxOpacity = 1.0f;
    static constexpr float MaxOffset = 2000.0f;
    static constexpr float DefaultOpacity = 0.85f;
    static constexpr float DefaultHotbar = 0.55f;
    static constexpr float DefaultMicThreshold = 0.35f;
    static constexpr int ClassicLayout = 1;
    static constexpr int LatestLayout = 2;
    static constexpr float MinMiniMap = 0.7f, MaxMiniMap = 1.5f;
    static constexpr float MinGyro = 0.1f, MaxGyro = 3.0f;
    static constexpr float MinAds = 0.2f, MaxAds = 1.5f;

    float ButtonOpacity = DefaultOpacity;
    float ButtonScale = 1.0f;
    float HotbarOpacity = DefaultHotbar;
    bool ButtonLabels = true;
    MoveScheme Foot = MoveScheme::FloatingStick;
    MoveScheme Car = MoveScheme::FloatingStick;
    MoveScheme Copter = MoveScheme::FloatingStick;
    MicMode Mic = MicMode::PushToTalk;
    float MicThreshold = DefaultMicThreshold;
    bool FireStick = true;    // The fire and aim buttons steer the view while held.
    bool FireTopLeft = true;  // A second fire button.
    bool AutoAds = false;     // Firing raises the sights.
    bool AimAssist = true;
    float AssistStrength = 0.5f;
    GyroMode Gyro = GyroMode::Off;
    float GyroYaw = 1.0f;
    float GyroPitch = 1.0f;
    bool GyroInvert = false;
    float AdsTouch = 0.6f;  // Look speed while aiming.
    float AdsMouse = 0.7f;
    bool InvertY = false;
    bool StickSprintLock = true;
    bool SprintToggle = false;
    bool DoubleTapForward = true;
    int LayoutStyle = LatestLayout;
    int MiniMap = -1;  // A MiniMapMode, or -1 until the player chooses.
    float MiniMapScale = 1.0f;
    std::map<std::string, int, std::less<>> Keys;               // Key codes by action id.
    std::map<std::string, HudButtonPref, std::less<>> Buttons;  // By control id.

    std::string Serialize() const;
    // Never fails: malformed entries are skipped, and every value is brought into its range.
    static HudPrefs Parse(std::string_view text);

    const HudButtonPref* Find(std::string_view id) const;
    // Creates the record when there is none.
    HudButtonPref& Edit(std::string_view id);
    void ResetButton(std::string_view id);
    void ResetLayout();

    float OpacityOf(std::string_view id) const;
    float ScaleOf(std::string_view id) const;
    // Moves and scales a control's default rectangle to where the player put it, keeping it on the screen.
    void Apply(std::string_view id, Rect& rect, float unit, Vector2 screenSize) const;

    MoveScheme SchemeFor(bool inVehicle, bool isCopter) const;
    MiniMapMode MiniMapFor(bool onPhone) const;
    int KeyOr(std::string_view actionId, int fallback) const;

    static std::string_view SchemeName(MoveScheme scheme);
    static std::string_view MicName(MicMode mode);
};

}  // namespace OstrelKethra::Client
