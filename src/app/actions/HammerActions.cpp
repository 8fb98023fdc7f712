/*
 * Checks the aimed piece on the client, then either shows a toast or sends the server a hammer
 * request. Nothing here changes the piece itself, and the requests name an operation and sometimes
 * a grade, but not a piece. Actions go through RequireTarget; the Can queries answer quietly
 * instead.
 */
#include "app/actions/HammerActions.h"

#include <fmt/format.h>

#include "app/Notices.h"
#include "app/actions/AimTargets.h"
#include "net/client/GameClient.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/UpgradeRules.h"

namespace OstrelKethra::Client {

// The pointer is borrowed from _aim.HammerTarget and is null when there is no target, so use it at
// once and do not store it.
const Structure* HammerActions::RequireTarget() {
    if (!_aim.HammerTarget) _notices.ShowToast(_aim.PieceBeyondHammer() ? "Слишком далеко" : "Наведитесь на постройку");
    return _aim.HammerTarget.get();
}

// Doors are asked about first because they advance by changing kind, not grade. Nothing is
// returned when the rules forbid the next grade.
std::optional<BuildGrade> HammerActions::NextGrade(const Structure& piece) {
    if (StructureDefs::DoorUpgrade(piece.Kind) != StructureKind::None) return BuildGrade::Wood;
    const BuildGrade next = UpgradeRules::Next(piece.Grade);
    return UpgradeRules::Allowed(piece.Kind, piece.Grade, next) ? std::optional(next) : std::nullopt;
}

void HammerActions::HammerUpgrade(BuildGrade grade) {
    const Structure* piece = RequireTarget();
    if (!piece) return;
    const BuildGrade next = UpgradeRules::Next(piece->Grade);
    // Grades cannot be skipped: two steps above the present one gets a toast naming the step
    // between, while one step goes to the server.
    if (StructureDefs::CanUpgrade(piece->Kind) && grade > next) {
        _notices.ShowToast(fmt::format("Сначала улучшите до: {}", StructureDefs::GradeName(next)));
    } else {
        _play.Client->SendHammer(HammerOp::Upgrade, grade);
    }
}

void HammerActions::HammerUpgradeNext() {
    const Structure* piece = RequireTarget();
    if (!piece) return;
    if (const std::optional<BuildGrade> grade = NextGrade(*piece)) {
        HammerUpgrade(*grade);
    } else {
        _notices.ShowToast("Улучшать некуда");
    }
}

void HammerActions::HammerRotate() {
    if (RequireTarget()) _play.Client->SendHammer(HammerOp::Rotate);
}

void HammerActions::HammerDemolish() {
    // Picking up takes precedence, so a piece that allows it is not demolished from here.
    if (RequireTarget()) _play.Client->SendHammer(CanPickUpTarget() ? HammerOp::PickUp : HammerOp::Demolish);
}

bool HammerActions::CanEditTarget() const {
    return _aim.HammerTarget && _play.Client->EditSecondsLeft(*_aim.HammerTarget) > 0.0f;
}

bool HammerActions::CanDemolishTarget() const {
    return CanEditTarget() && _aim.HammerTarget->Owner == _play.Client->MyId;
}

bool HammerActions::CanPickUpTarget() const {
    return _aim.HammerTarget && Build::MayPickUp(*_aim.HammerTarget);
}

}  // namespace OstrelKethra::Client
