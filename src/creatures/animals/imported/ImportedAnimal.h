// An animal's body made from a rigged model: moved by the model's own clips, tilted to the ground here, and finished
// late in the frame by RealAnimalPose.
#pragma once

#include <memory>

#include "creatures/animals/AnimalFigure.h"
#include "creatures/animals/imported/ClipDirector.h"

namespace OstrelKethra::Client {

struct AnimalLooks;
class RealAnimalPose;

class ImportedAnimal final : public AnimalFigure {
public:
    static constexpr float FeetRange = 30.0f;  // Farther from the eye, the feet are left to the clips.

    // Null when imported animals are switched off, or this one's model is missing.
    static std::unique_ptr<ImportedAnimal> Create(const RemoteAnimal& animal, Node* parent, const AnimalLooks& looks);

    ImportedAnimal(const RemoteAnimal& animal, Node* parent, const AnimalLooks& looks,
                   const RealAnimalModels::Model& model, const Node& source);

    void Step(const AnimalFrame& frame) override;

private:
    void PlaceRoot(const AnimalFrame& frame, Vector3 position, bool lying);
    void PosePivot(const AnimalFrame& frame, float pace) const;
    void BriefPosePass(const AnimalFrame& frame, Vector3 position, float pace, bool lying) const;

    Node* _instance;
    ClipDirector _clips;
    RealAnimalPose* _pose = nullptr;
    bool _placed = false;
    float _pitch = 0.0f;  // To the ground, smoothed; degrees.
    float _roll = 0.0f;
};

}  // namespace OstrelKethra::Client
