/*
 * Supplies the field encodings that need more than a plain copy: bounded and quantized numbers,
 * items, text and inventories. Each transfer method serves both directions, and those that differ
 * by direction branch on Reading(). A failed check throws nothing here: Require only clears the
 * wire's soundness flag, which Apart or DecodeInto acts on later.
 */
#include "net/protocol/Wire.h"

#include "net/protocol/NetQuant.h"
#include "shared/core/Inventory.h"
#include "shared/core/Items.h"
#include "shared/social/SocialText.h"

namespace OstrelKethra::Shared {

// NaN fails this comparison as infinity does, so no separate finite test is needed.
void Wire::Near(float& value) {
    Raw(value);
    Require(IsNear(value));
}

void Wire::QuantizedPos(Vec3& position) {
    if (Reading()) {
        position = NetQuant::GetPos(*_reader);
    } else {
        NetQuant::PutPos(*_writer, position);
    }
}

void Wire::Yaw16(float& degrees) {
    Packed(degrees, NetQuant::PackYaw, NetQuant::UnpackYaw);
}

void Wire::Unit8(float& share) {
    Packed(share, NetQuant::PackUnit, NetQuant::UnpackUnit);
}

// Skips Require, so an unknown item never costs its record.
void Wire::ShownItem(ItemId& item) {
    Raw(item);
    if (Reading() && !IsKnown(item)) item = ItemId::None;
}

void Wire::Words(std::string& text) {
    Field(text);
    if (Reading()) text = SocialText::DefuseMarkup(text);
}

void Wire::Rest(std::span<const std::uint8_t>& bytes) {
    if (Reading()) {
        bytes = _reader->GetRest();
    } else {
        _writer->PutBytes(bytes);
    }
}

bool Wire::IsKnown(ItemId item) {
    return item == ItemId::None || Items::IsValid(item);
}

void Wire::Field(bool& value) {
    if (Reading()) {
        value = _reader->GetBool();
    } else {
        _writer->PutBool(value);
    }
}

void Wire::Field(std::string& text) {
    if (Reading()) {
        text = _reader->GetString();
    } else {
        _writer->PutString(text);
    }
}

void Wire::Field(Vec3& value) {
    Near(value.X);
    Near(value.Y);
    Near(value.Z);
}

// Foreign checks nothing, so one unknown item or mod refuses the entire inventory here.
void Wire::Field(Inventory& inventory) {
    Foreign(inventory);
    for (const ItemStack& stack : inventory.Slots) Require(IsKnown(stack.Item) && IsKnown(stack.Mod));
}

}  // namespace OstrelKethra::Shared
