/*
 * Runs one progress value from 0 to 1 after a change of item or slot: the hands sink in the first
 * half, the model is swapped at the middle, and they rise in the second.
 */
#include "worldview/held/HeldDraw.h"

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "meshes/motion/Ease.h"
#include "worldview/bodies/HeldModels.h"

namespace OstrelKethra::Client {

HeldDraw::HeldDraw(const ViewContext& context, ViewModel& arms) : _context(context), _arms(arms) {}

void HeldDraw::Update(float dt, ItemId item, int slot, float drawFreeze) {
    if (item != _heldItem || slot != _heldSlot) {
        // The first choice of all shows at once.
        if (_heldSlot >= 0) _equip = 0.0f;
        _heldItem = item;
        _heldSlot = slot;
    }
    const float before = _equip;
    _equip = Min(1.0f, _equip + DrawRate * dt);
    // A freeze of 0.4 pins the draw at 0.5 + 0.5 * 0.4 = 0.7.
    if (drawFreeze >= 0.0f) _equip = SwapPoint + (1.0f - SwapPoint) * Min(drawFreeze, 1.0f);

    // Through the first half of a draw the old model stays in the hand on its way down.
    const bool swapNow = before < SwapPoint && SwapPoint <= _equip;
    // Nothing shown means nothing to lower, so the new model appears at once. After a finished
    // draw this repeats each frame, and Show returns early for the same item.
    if (swapNow || !_heldShown || before >= 1.0f) Show(_heldItem);
}

float HeldDraw::Lower() const {
    if (_equip < SwapPoint) return Ease::InQuad(2.0f * _equip);
    // OutBack passes 1 before settling, so the result dips below 0 and the hands rise slightly
    // past rest.
    return 1.0f - Ease::OutBack(2.0f * (_equip - SwapPoint), RiseOvershoot);
}

float HeldDraw::Raise() const {
    return Clamp01(2.0f * (_equip - SwapPoint));
}

void HeldDraw::Show(ItemId item) {
    _arms.SetItem(item);
    if (item == _heldShownItem) return;
    if (_heldShown) _heldShown->SetActive(false);
    _heldShown = nullptr;
    _heldShownItem = item;
    if (item == ItemId::None || item == ItemId::Count) return;

    Handle<Node>& cached = _heldObjects[item];
    if (!cached) cached = MakeHeld(_context, item, _arms.Holder(), true);
    cached->SetActive(true);
    _heldShown = cached;
}

}  // namespace OstrelKethra::Client
