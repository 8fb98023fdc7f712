// Everything that swings or rolls open (doors, shutters and the hinged parts of wrecks), and the doors' lock lights.
#pragma once

#include <array>
#include <map>

#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Client {

class StructureMaterials;

struct DoorAnim {
    float Openness = 0.0f;      // 0..1, before easing.
    float HoldUntil = 0.0f;     // The swing waits for this time, when a hand reaches the handle.
    float SwingSeconds = 0.0f;  // Of the next swing only; 0 for the usual.
};

class DoorViews {
public:
    explicit DoorViews(StructureMaterials& materials);

    // Call it after every build of a piece; a rebuilt door keeps its swing. The record must stay until Forget.
    void Fit(StructVis& vis);
    void Forget(int id) { _doors.erase(id); }
    // Null for a piece that does not open.
    DoorAnim* AnimOf(int id);

    // Poses the piece as far open as it is now; false when it is none of these.
    bool Place(int id);
    void Update(float dt);

private:
    struct Door {
        StructVis* Vis = nullptr;
        DoorAnim Anim;
        Handle<Renderer> Light;
        std::array<Handle<Node>, 2> Leaves;
        Handle<Renderer> Curtain;
        int CurtainSlats = -1;
    };

    void BuildLeaves(Door& door);
    void BuildCurtain(Door& door);
    void AddLockLight(Door& door, Node* parent, Vector3 position, float depth);
    void Arrange(Door& door);
    void RollCurtain(Door& door, float opening);
    void Swing(Door& door, float dt);

    StructureMaterials& _materials;
    MaterialPtr _lockRed, _lockGreen, _lockDim;
    std::map<int, Door> _doors;
};

}  // namespace OstrelKethra::Client
