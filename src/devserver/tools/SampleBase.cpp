/*
 * Lays a square block of cells, storey by storey, until a given number of pieces has been spent.
 * The constructor of BaseLayer works out the side, the corner and the deck height; Lay then walks
 * the grid, and Put counts down the budget and hands each piece to the estate.
 */
#include "devserver/tools/SampleBase.h"

#include "shared/world/building/Build.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float Cell = 3.0f, Storey = 3.0f;
constexpr int Storeys = 4;
// One foundation, then two walls and a floor for each storey: 13 pieces with four storeys.
constexpr int PiecesPerCell = 1 + 3 * Storeys;
constexpr float DistanceFromSpawn = 15.0f;

// Lays the pieces straight onto the grid: a player's placement rules would refuse so large a base on uneven ground.
class BaseLayer {
public:
    // Rounding the side up keeps the block within the planned storeys: 1000 pieces / 13 is about
    // 77 cells, whose root 8.8 becomes 9, and 81 cells hold 1053 pieces.
    BaseLayer(Realm& realm, Estate& estate, int pieces)
        : _estate(estate), _left(pieces), _side(CeilToInt(std::sqrt(static_cast<float>(pieces) / PiecesPerCell))) {
        const Vec3 spawn = realm.Land.Spawn;
        _firstX = Build::CellOf(spawn.X) - _side / 2;
        _firstZ = Build::CellOf(spawn.Z + DistanceFromSpawn);
        // The highest ground under the whole block sets one level deck, so no foundation is buried
        // by a rise.
        _deck =
            realm.Land.Field.Range(Metres(_firstX), Metres(_firstZ), Metres(_firstX + _side), Metres(_firstZ + _side))
                .Max +
            0.3f;
    }

    void Lay() {
        ForEachCell([this](int x, int z) { Put(StructureKind::Foundation, x, z, 0, 0); });
        // Stops once the budget is spent. When it runs out within a level, the remaining calls to
        // Put do nothing, so the top storey may be left partly built.
        for (int level = 0; _left > 0; ++level) {
            ForEachCell([&](int x, int z) {
                Put(WallKind(x + z + level), x, z, level, 0);
                Put(WallKind(x + 2 * z + level), x, z, level, 1);
            });
            ForEachCell([&](int x, int z) { Put(StructureKind::Floor, x, z, level + 1, 0); });
        }
    }

private:
    static float Metres(int cells) { return static_cast<float>(cells) * Cell; }

    static StructureKind WallKind(int pattern) {
        constexpr StructureKind Kinds[] = {StructureKind::Wall, StructureKind::WindowWall, StructureKind::Wall,
                                           StructureKind::Doorway};
        // The mask keeps negative patterns in range as well: -1 & 3 is 3, a Doorway, where % would
        // give -1.
        return Kinds[pattern & 3];
    }

    template <typename Visit>
    void ForEachCell(Visit visit) const {
        for (int z = _firstZ; z < _firstZ + _side; ++z) {
            for (int x = _firstX; x < _firstX + _side; ++x) visit(x, z);
        }
    }

    void Put(StructureKind kind, int x, int z, int level, std::uint8_t edge) {
        if (_left-- <= 0) return;
        const bool wall = StructureDefs::IsWallLike(kind);
        // Grades run in stripes two cells wide that shift by one with each level: the fifth column
        // on level 1 gets 4 / 2 + 1 = 3, wrapped after the top grade.
        const auto grade =
            static_cast<BuildGrade>(((x - _firstX) / 2 + level) % (static_cast<int>(StructureDefs::TopGrade) + 1));
        // A wall sits on its cell's border, other pieces in the middle: in cell x = 5 an edge 1
        // wall has X 15, a floor 16.5.
        _estate.Place({.Kind = kind,
                       .Cx = x,
                       .Cz = z,
                       .Edge = edge,
                       .Level = static_cast<std::uint8_t>(level),
                       .Grade = grade,
                       .X = Metres(x) + (wall && edge == 1 ? 0.0f : Cell / 2),
                       .Y = _deck + static_cast<float>(level) * Storey,
                       .Z = Metres(z) + (wall && edge == 0 ? 0.0f : Cell / 2)});
    }

    Estate& _estate;
    int _left;
    int _side;
    int _firstX = 0, _firstZ = 0;
    float _deck = 0.0f;
};

}  // namespace

void BuildSampleBase(Realm& realm, Estate& estate, int pieces) {
    BaseLayer(realm, estate, pieces).Lay();
}

}  // namespace OstrelKethra::DevServer
