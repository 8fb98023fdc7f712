// Poses the string and the bolt of a spawned crossbow, code-built or imported. A root without those parts is left
// alone.
#pragma once

#include <optional>

#include "platform/math/Pose.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

namespace WeaponModels {

inline constexpr float CrossbowRailY = 0.037f;
inline constexpr float CrossbowLatchZ = 0.02f;  // The drawn string and the bolt's back end.
inline constexpr float CrossbowTipZ = 0.42f;    // The bolt's tip, on the rail.
inline constexpr float ProdZ = 0.36f;
inline constexpr float ProdHalf = 0.3f;
inline constexpr float ProdSweep = 0.07f;  // How far the prod's ends bend back.
inline constexpr float ProdY = 0.03f;
inline constexpr float CrossbowSlackZ = ProdZ - ProdSweep;

// `across` runs from -1 at the left end to 1 at the right.
constexpr Vector3 ProdPoint(float across) {
    return {ProdHalf * across, ProdY, ProdZ - ProdSweep * across * across};
}

}  // namespace WeaponModels

namespace CrossbowParts {

enum class StringState : int { Spanned, Slack, Pulled };

// What is known of one crossbow. It sits on the root, and so goes with it.
struct Parts : Component {
    Handle<Node> Slide;  // The string on the latch.
    Handle<Node> Extra;  // The model's own slack string, which stays hidden.
    Handle<Node> Mag;    // The bolt.
    Handle<Node> Pull;   // Holds the spans of a slack or pulled string.
    Handle<Node> SpanA, SpanB, SpanC;
    // In the root's space; A is the left one.
    Vector3 TipA{-0.29f, 0.03f, 0.29f};
    Vector3 TipB{0.29f, 0.03f, 0.29f};
    Pose MagRest;
    float Thick = 1.06f;  // Of the spans, relative to a bow's string.
};

// The crossbow's root somewhere below a held thing, or null.
Node* RootOf(Node* held);
// Null for a root without a "Slide" child.
Parts* Get(Node* root);

// The hands are world points, and count only when the string is pulled.
void String(Node* root, StringState state, Vector3 leftHand = {}, std::optional<Vector3> rightHand = {});
// Shows the bolt in a hand (a world pose), on the rail, or not at all.
void Bolt(Node* root, bool onRail, std::optional<Pose> inHand = {});
// The bolt's place on the rail, in the world.
std::optional<Pose> BoltRest(Node* root);

// An imported model's material is mapped for its own mesh, so the spans get a plain copy of it.
MaterialPtr StringMaterial(const MaterialPtr& material);

}  // namespace CrossbowParts
}  // namespace OstrelKethra::Client
