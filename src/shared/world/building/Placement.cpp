/*
 * Turns the answer of a build check into what the rest of the game needs: a `Structure` to stand
 * at the chosen place, and Russian texts that tell the player why a piece is refused or why a
 * foundation makes a step.
 */
#include "shared/world/building/Placement.h"

#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared {

// Sets the cell and the point together, but does not check that the point lies in the cell.
// Height, level and edge stay as they were.
void Placement::MoveTo(GridCell cell, PlanVec point) {
    Cx = cell.X;
    Cz = cell.Z;
    X = point.X;
    Z = point.Z;
}

Structure Placement::ToStructure() const {
    // `Stability` and `Note` are not carried over, so the structure starts with its default
    // stability of 100, whatever the check found.
    return {.Kind = Kind, .Cx = Cx, .Cz = Cz, .Edge = Edge, .Level = Level, .X = X, .Y = Y, .Z = Z, .Lock = Lock};
}

std::string_view Build::ResultText(BuildResult result) {
    switch (result) {
        case BuildResult::Ok: return "";
        case BuildResult::NoFoundation: return "Нужен фундамент рядом";
        case BuildResult::Occupied: return "Место занято";
        case BuildResult::NoSupport: return "Нет опоры: нужны стены снизу";
        case BuildResult::NoDoorway: return "Дверь ставится в дверной проём";
        case BuildResult::TooFar: return "Слишком далеко";
        case BuildResult::Blocked: return "Мешает препятствие на пути";
        case BuildResult::Overlap: return "Мешает другая постройка";
        case BuildResult::TooHigh: return "Выше строить нельзя";
        case BuildResult::Unstable: return "Слишком неустойчиво: нужна опора ближе";
        case BuildResult::TooSteep: return "Слишком крутой склон";
        case BuildResult::TooDeep: return "Слишком глубоко";
        case BuildResult::NeedShore: return "В воде — только продолжая фундаменты с берега";
        case BuildResult::GroundHigh: return "Мешает земля: здесь она выше соседнего фундамента";
        case BuildResult::NoWindow: return "Ставится в стену с окном";
        case BuildResult::NoWallBelow: return "Фронтон ставится на верх стены";
        // Shares the general refusal below with any value that has no case. Leaving out `default`
        // lets compilers warn about a forgotten result.
        case BuildResult::BadGround: break;
    }
    return "Здесь строить нельзя";
}

std::string_view Build::NoteText(std::uint8_t note) {
    if (note == NoteGroundHigh) return "Ступенька: земля здесь выше соседнего фундамента";
    if (note == NoteLegsShort) return "Ступенька: опоры не достают до земли на высоте соседа";
    return "";
}

}  // namespace OstrelKethra::Shared
