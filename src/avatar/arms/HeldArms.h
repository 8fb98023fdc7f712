// The two arms of a body and what they hold: the part of the worn gear that the arm steps pose.
#pragma once

#include <memory>

#include "avatar/arms/HandFrame.h"
#include "hands/hold/HoldSpec.h"

namespace OstrelKethra::Client {

struct HeldArms {
    std::unique_ptr<HandFrame> RightHand;
    std::unique_ptr<HandFrame> LeftHand;
    ItemId HeldItem = ItemId::None;
    HoldSpec HeldSpec;
    Handle<Node> HeldObject;  // The held model's root, hanging from the main hand's grip frame.
    // The item has no handle and fills the fist, so it was moved out until its side rests on the palm; set once the
    // main palm is seated, until the item changes.
    bool FillsFist = false;

    HandFrame* Main() const { return HeldSpec.LeftMain ? LeftHand.get() : RightHand.get(); }
    HandFrame* Support() const { return HeldSpec.LeftMain ? RightHand.get() : LeftHand.get(); }
};

}  // namespace OstrelKethra::Client
