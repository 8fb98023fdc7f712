// The six-part figure that stands for a player when there is no character model, and its walk, swing and fall.
#pragma once

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {
struct RemotePlayer;
}

namespace OstrelKethra::Client {

struct ViewContext;

class StandInFigure {
public:
    StandInFigure(const ViewContext& context, Node* root);

    // Follows the player's ground speed; leave it out for a frame in which the body has jumped to a new place.
    void TrackSpeed(float metresMoved, float dt);
    void Animate(const RemotePlayer& player, float dt);
    void Swing() { _swing = 1.0f; }
    void Flinch() { _flinch = 1.0f; }
    void Revive() { _death = 0.0f; }

    float Speed() const { return _speed; }
    ItemId HeldItem() const { return _heldItem; }
    // Null for an empty hand.
    Node* HeldObject() const { return _heldObject; }

private:
    struct Motion;

    void Hold(ItemId item);
    Motion Advance(const RemotePlayer& player, float dt);
    void PoseLowerBody(const Motion& motion);
    void PoseUpperBody(const Motion& motion, float lookPitch);

    const ViewContext& _context;
    Handle<Node> _body, _legL, _legR, _torso, _head, _armL, _armR, _hand;
    Handle<Node> _heldObject;
    ItemId _heldItem = ItemId::None;
    float _speed = 0.0f;
    float _phase = 0.0f;  // Of the gait, in radians.
    // Each in 0..1.
    float _swing = 0.0f, _flinch = 0.0f, _crouch = 0.0f, _death = 0.0f;
};

}  // namespace OstrelKethra::Client
