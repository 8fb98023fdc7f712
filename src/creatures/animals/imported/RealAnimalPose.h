// Runs late in each frame, on top of an imported animal's clips: the legs reach the terrain, the body sinks and pitches
// to follow them, and the neck watches players and sniffs the grass.
#pragma once

#include <optional>
#include <vector>

#include "creatures/animals/imported/AnimalBones.h"

namespace OstrelKethra::Shared {
class HeightField;
}

namespace OstrelKethra::Client {

// Lives on the model's instance. Its owner poses the pivot afresh in every frame, and sets the public fields.
class RealAnimalPose final : public Component {
public:
    RealAnimalPose(Node* root, Node* pivot, const RealAnimalModels::Model& model, float seed);

    void LateUpdate() override;

    const HeightField* Field = nullptr;  // Good for this frame only.
    bool Detail = false;                 // Near enough, and the quality allows it.
    bool Feet = false;                   // The feet belong on the ground.
    std::optional<Vector3> LookAt;       // In the world.
    float Graze = 0.0f;

private:
    struct PlacedLeg {
        AnimalBones::Leg Bones;
        float Delta = 0.0f;  // From the body's plane up to the ground under the foot, smoothed.
        Vector3 Target{};
    };

    struct TouchedBone {
        Node* Bone = nullptr;
        Quaternion FromClips;
        Quaternion Written;
    };

    void UndoLastFrame();
    Vector2 WantedLook() const;
    void PoseNeck(float dt);
    void FeelGround(float dt);
    void SinkBody(float dt);

    Node* _root;
    Node* _pivot;
    AnimalBones::RootFrame _frame;
    std::vector<PlacedLeg> _legs;
    std::vector<Node*> _neck;
    std::vector<TouchedBone> _touched;
    float _grazeTilt;
    float _seed;
    float _legLength = 0.0f;  // Of the upper two segments.

    float _legWeight = 0.0f;
    float _pelvis = 0.0f;  // How far the ground under the hind feet, and the front ones, is off the body's plane.
    float _chest = 0.0f;
    Vector2 _look;  // Yaw and pitch, in degrees.
    float _sniff = 0.0f;
};

}  // namespace OstrelKethra::Client
