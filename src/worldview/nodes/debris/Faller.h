// A felled tree: it tips over about its foot, bounces, lies a moment and shrinks away.
#pragma once

#include <map>

#include "platform/math/Quaternion.h"
#include "worldview/nodes/rocks/RockSurface.h"

namespace OstrelKethra::Client {

struct Felling {
    Vector3 Base;
    Quaternion Rotation;
    Vector3 Away;  // The way it falls; only the level part counts.
    float Height;
};

class Faller {
public:
    // `body` is the faller's own renderer, for trees that are a single mesh.
    explicit Faller(Renderer* body);

    void Begin(const MeshPtr& mesh, const Felling& felling);
    // Shows a copy of the template, which is kept for the next such tree.
    void Begin(const Node& model, const ModelFit& fit, const Felling& felling);
    void Update(float dt);

    bool Active() const { return _active; }
    Vector3 BasePosition() const { return _felling.Base; }
    Vector3 MidPosition() const { return AlongTrunk(0.5f); }
    Vector3 TipPosition() const { return AlongTrunk(1); }

    // Each is set for one update.
    bool JustLanded = false;
    bool JustVanishing = false;

private:
    void Start(Node* shown, const Felling& felling);
    void Fall(float dt);
    void Rest(float dt);
    Quaternion Tilt() const { return Quaternion::AngleAxis(_angle, _axis); }
    Vector3 AlongTrunk(float share) const { return _felling.Base + Tilt().Up() * (_felling.Height * share); }

    Handle<Renderer> _body;
    std::map<const Node*, Handle<Node>> _models;
    Handle<Node> _shown;
    bool _active = false;
    Felling _felling{};
    Vector3 _axis;
    float _angle = 0;  // Degrees from upright.
    float _vel = 0;
    float _rest = 0;  // Seconds that it has lain still; 0 while it falls.
    int _bounces = 0;
};

}  // namespace OstrelKethra::Client
