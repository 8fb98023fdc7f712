/*
 * Stores shader values in a short unsorted list, searched from the start, and keeps one such list
 * with arrays and keywords for the whole process. Every setter goes through FindOrAdd, so an id
 * has at most one entry; the getters go through Find and never add one. Floats and colours are
 * stored as vectors. Nothing here locks, so callers must not change a block while another thread
 * uses it.
 */
#include "platform/render/PropertyBlock.h"

#include <algorithm>
#include <map>

namespace OstrelKethra::Platform {

void PropertyBlock::SetFloat(PropertyId id, float value) {
    SetVector(id, {value, 0.0f, 0.0f, 0.0f});
}

void PropertyBlock::SetVector(PropertyId id, Vector4 value) {
    // Leaves the entry's texture alone, as SetTexture leaves its vector.
    FindOrAdd(id).Value = value;
}

void PropertyBlock::SetColor(PropertyId id, Color value) {
    SetVector(id, {value.R, value.G, value.B, value.A});
}

void PropertyBlock::SetTexture(PropertyId id, TexturePtr texture) {
    // A null texture still makes an entry, so the block is no longer empty and Find returns it.
    FindOrAdd(id).Image = std::move(texture);
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return GetVector(id).X;
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Value : Vector4{};
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.X, value.Y, value.Z, value.W};
}

TexturePtr PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Image : nullptr;
}

// The pointer holds until an entry is added or the block is cleared.
const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::Id);
    return found == _entries.end() ? nullptr : &*found;
}

bool PropertyBlock::SameValues(const PropertyBlock& other) const {
    // Compares in the order of the entries, so the same values first set in another order count as
    // different. Textures are equal only if they are the same object.
    return std::ranges::equal(_entries, other._entries, [](const Entry& a, const Entry& b) {
        return a.Id == b.Id && a.Image == b.Image && a.Value.X == b.Value.X && a.Value.Y == b.Value.Y &&
               a.Value.Z == b.Value.Z && a.Value.W == b.Value.W;
    });
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(_entries, id, &Entry::Id);
    return found != _entries.end() ? *found : _entries.emplace_back(Entry{id, {}, nullptr});
}

namespace ShaderGlobals {
namespace {

struct State {
    PropertyBlock Values;
    std::map<int, std::vector<Vector4>> Arrays;
    KeywordSet Keywords = 0;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

PropertyBlock& Values() {
    return TheState().Values;
}

void SetVectorArray(PropertyId id, std::span<const Vector4> values) {
    // May move the array, so spans taken earlier for this id must not be used afterwards.
    TheState().Arrays[id.Index()].assign(values.begin(), values.end());
}

std::span<const Vector4> GetVectorArray(PropertyId id) {
    // Looked up with find, since [] would add an empty array for an id that was never set.
    const auto found = TheState().Arrays.find(id.Index());
    if (found == TheState().Arrays.end()) return {};
    return found->second;
}

void SetKeyword(Keyword keyword, bool on) {
    TheState().Keywords = keyword.SetIn(TheState().Keywords, on);
}

bool IsKeywordEnabled(Keyword keyword) {
    return (Keywords() & keyword.Bit()) != 0;
}

KeywordSet Keywords() {
    return TheState().Keywords;
}

void Reset() {
    // Assigns into the same object, so references from Values() stay valid, while spans from
    // GetVectorArray do not. Ids and keywords keep their numbers, which are held elsewhere.
    TheState() = {};
}

}  // namespace ShaderGlobals
}  // namespace OstrelKethra::Platform
