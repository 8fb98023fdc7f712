// Which materials a code-built structure wears, by its kind and grade.
#pragma once

#include <map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/world/building/BuildGrade.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client {

class ArtLibrary;

class StructureMaterials {
public:
    using Slots = std::vector<MaterialPtr>;

    // Without art everything wears `lit`.
    StructureMaterials(const ArtLibrary* art, MaterialPtr lit) : _art(art), _lit(std::move(lit)) {}

    // One for each submesh.
    Slots For(StructureKind kind, BuildGrade grade, const Mesh& mesh);
    // A new material that glows in one colour, for lock lights and gauges.
    MaterialPtr LockMaterial(Color color) const;

private:
    struct GradeSet {
        MaterialPtr Main, Trim, Roof;
    };

    Slots Choose(StructureKind kind, BuildGrade grade);
    GradeSet SetOf(BuildGrade grade) const;
    Slots Cabin(StructureKind kind, BuildGrade grade);
    Slots Wall(BuildGrade grade) const;
    Slots Floor(BuildGrade grade) const;
    Slots Foundation(const MaterialPtr& deck, const MaterialPtr& trim);
    Slots Other(StructureKind kind, BuildGrade grade);
    Slots Grave() const;
    MaterialPtr Wet(const MaterialPtr& dry);
    MaterialPtr Galvanised(const MaterialPtr& source);

    const ArtLibrary* _art;
    MaterialPtr _lit;
    std::map<MaterialPtr, MaterialPtr> _wet;
    MaterialPtr _galvanised;
};

}  // namespace OstrelKethra::Client
