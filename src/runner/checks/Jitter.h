// The hand check of whichever rig is on screen, the first-person arms or the own avatar's hands in third person: how
// far each hand jumps against the held item between frames, and how far any finger joint turns in one frame.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "hands/rig/HandJoints.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class HandRig;
class PlayerAvatar;
class Stage;
class ViewModel;

class Jitter {
public:
    static Routine Run(const Stage& stage, std::string name, float seconds);

    Jitter(const Stage& stage, std::string name, ViewModel* view, PlayerAvatar* avatar, bool thirdPerson);

    void Sample(float dt);
    std::string Report() const;

private:
    struct Hand {
        std::optional<Vector3> Last;
        std::array<Quaternion, HandJoints::Count> LastTurns{};
        float WorstMove = 0.0f, WorstTurn = 0.0f;
        int OverMoves = 0, OverTurns = 0, FramesOn = 0;
    };

    Node* ItemFrame() const;
    // The hand's rig while it holds the item, else null.
    const HandRig* HoldingRig(bool left) const;
    void SampleHand(int index, const Node& item, float dt);
    std::string FirstPersonExtra(bool left, const Node& item) const;
    std::string PersonText() const { return _thirdPerson ? "third person" : "first person"; }

    const Stage& _stage;
    std::string _name;
    ViewModel* _view;
    Handle<PlayerAvatar> _avatar;
    bool _thirdPerson;
    std::array<Hand, 2> _hands;  // Right, then left.
    float _longestFrame = 0.0f;
    int _frames = 0, _eventLines = 0;
};

}  // namespace OstrelKethra::Client
