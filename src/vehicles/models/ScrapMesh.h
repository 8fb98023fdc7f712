// The builder of the home-made vehicles: a VMesh that knows their material slots and the parts that they share.
#pragma once

#include "meshes/builders/MeshBuilder.h"
#include "meshes/builders/VMesh.h"

namespace OstrelKethra::Client::VehicleModels {

// The submeshes of every code-built vehicle mesh.
enum MaterialSlot { Pipe, Sheet, Corr, Plank, Beam, Rubber, Engine, Rope, Steel, Paint, Lamp, RubberOld };

enum class Bolts { Without, With };

// How closely a mesh is made: as it is seen near, or from afar, where its fittings (welds, rivets, bolts, lashings, an
// engine's fins) are under a pixel and left out, and its tubes have fewer sides.
enum class Detail { Near, Far };

// In -1..1, the same on every client: what makes hand-made parts a little uneven.
float Jitter(int index);

class ScrapMesh : public VMesh {
public:
    static constexpr int TubeSides = 8;
    static constexpr int ThinSides = 6;
    static constexpr int FarTubeSides = 4;
    static constexpr int FarThinSides = 3;

    explicit ScrapMesh(Detail detail = Detail::Near) : _detail(detail) {}

    bool Far() const { return _detail == Detail::Far; }
    int Sides() const { return Far() ? FarTubeSides : TubeSides; }
    int ThinTube() const { return Far() ? FarThinSides : ThinSides; }

    ScrapMesh& In(MaterialSlot slot) {
        Slot = slot;
        return *this;
    }

    // These draw in the current slot. Rotations are Euler angles.
    void Rod(Vector3 from, Vector3 to, float radius) { Tube(from, to, radius, Sides()); }
    void Rod(Vector3 from, Vector3 to, float radius, int sides) { Tube(from, to, radius, sides); }
    void Slab(Vector3 centre, Vector3 size, Vector3 rotation = {}) { Box(centre, size, Quaternion::Euler(rotation)); }
    // A solid cylinder about its middle, or a ring when it has an inner radius.
    void Drum(Vector3 centre, Vector3 axis, float halfLength, float radius, int sides, float innerRadius = 0);

    // These choose their own slots, and leave the last one set.
    void Board(Vector3 centre, Vector3 size, Vector3 rotation, Bolts bolts = Bolts::With);
    void Lashing(Vector3 centre, Vector3 axis, float barRadius, int turns);
    void Weld(Vector3 at, float radius) {
        if (!Far()) In(Engine).Ball(at, radius, TubeSides);
    }
    void Rivet(Vector3 at, float radius) {
        if (!Far()) In(Steel).Ball(at, radius, ThinSides);
    }
    // Of an air-cooled engine, with fins and a head.
    void Cylinder(Vector3 base, Vector3 axis, float length);

private:
    Detail _detail;
};

}  // namespace OstrelKethra::Client::VehicleModels
