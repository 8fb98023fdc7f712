// The joints of a code-built body, put together from its model's parts. They live as long as the pivot.
#pragma once

#include <array>

#include "creatures/animals/built/GaitStyle.h"
#include "creatures/animals/models/AnimalModel.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

struct AnimalLooks;

struct BuiltRig {
    struct Leg {
        const LegModel* Model = nullptr;
        bool Front = false;
        float Side = 0.0f;  // -1 left, +1 right.
        Node* Hip = nullptr;
        Node* Knee = nullptr;
        Node* Ankle = nullptr;
    };

    BuiltRig(Node* root, Node* pivot, const AnimalModel& model, AnimalKind kind, const AnimalLooks& looks);

    const AnimalModel& Model;
    Node* Root;
    Node* Pivot;
    Node* Chest;  // The two bones of the torso.
    Node* Haunch;
    Renderer* Torso = nullptr;
    Node* Neck = nullptr;
    Node* Head = nullptr;
    Node* Tail = nullptr;
    std::array<Leg, AnimalLegCount> Legs;
};

}  // namespace OstrelKethra::Client
