// The studio: a third-person avatar photographed from fixed angles while the script makes it walk, aim or carry,
// one contact sheet per view, and frame by frame the arms sunk into the trunk, feet twisted out of the leg's plane,
// knees off the body's front and planted feet turned out against the way it moves.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "runner/checks/StudioSheet.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class HandFrame;
class PlayerAvatar;
class Stage;

// What a view looks at: the body, the hands on what they hold (both palms, or the one palm that holds it alone), or
// one palm close enough to judge its fingers.
enum class StudioAim : std::uint8_t { Body, Hands, RightHand, LeftHand };

// Where a view stands for a 1.8 m character.
struct StudioView {
    float Yaw = 0.0f;  // Degrees from the body's facing, or from the way it moves.
    bool FollowsMotion = false;
    float Distance = 4.3f, Height = 0.93f;
    float FieldOfView = 28.0f;
    StudioAim Aim = StudioAim::Body;  // The palms are looked at from their own height.

    // False for a word that names no view, which keeps the defaults.
    static bool Find(std::string_view word, StudioView& view);
};

// The studio's cameras, one per view word, kept from one run to the next; each draws only when asked.
class StudioCameras {
public:
    Camera& For(const std::string& word, const Camera& world, int width, int height);

private:
    std::map<std::string, Handle<Camera>> _cameras;
};

class Studio {
public:
    static Routine Run(const Stage& stage, StudioCameras& cameras, std::string name, int frames, float interval,
                       std::vector<std::string> views, std::string who);

    Studio(PlayerAvatar& avatar, std::string name, int frames, std::size_t views);

    // False once the avatar is gone.
    bool Capture(std::vector<Camera*>& cameras, const std::vector<std::string>& views);
    // Writes the sheets and returns the report.
    std::string Finish(const Stage& stage, const std::vector<std::string>& views);

private:
    struct Worst {
        float Value = 0.0f;
        std::string Label;
        int Over = 0;
    };

    void PlaceCameras(std::vector<Camera*>& cameras, const std::vector<std::string>& views);
    Vector3 Palm(bool left) const;
    const HandFrame* LoneHand() const;
    float FitBothPalms(Vector3 way, float distance, float fieldOfView) const;
    std::string Arms();
    std::string Legs(Vector3 velocity);
    std::string Leg(bool left, Vector3 velocity);
    std::string Gun() const;
    std::string State() const;

    Handle<PlayerAvatar> _avatar;
    std::string _name;
    float _scale;
    std::vector<StudioSheet> _sheets;
    std::vector<float> _fitted;  // Per view, the farthest that both palms have needed so far, so that frames compare.
    int _frame = 0;
    std::string _report;
    Worst _arm, _twist, _toeOut;
    float _kneeOff = 0.0f;
    float _toeOutSum = 0.0f;
    int _toeOutCount = 0;
};

}  // namespace OstrelKethra::Client
