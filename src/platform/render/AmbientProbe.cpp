/*
 * Gathers lights into nine colour terms and reads them back for a normal; both sides use BasisAt,
 * so its order must match Terms and ClampedCosine.
 */
#include "platform/render/AmbientProbe.h"

namespace OstrelKethra::Platform {
namespace {

using Basis = std::array<float, 9>;

Basis BasisAt(Vector3 n) {
    return {1.0f, n.X, n.Y, n.Z, n.X * n.Y, n.Y * n.Z, n.X * n.Z, n.X * n.X - n.Y * n.Y, 3.0f * n.Z * n.Z - 1.0f};
}

// With these, the product of two directions' bases is the clamped cosine between them, to the second order.
constexpr Basis ClampedCosine = {0.25f, 0.5f, 0.5f, 0.5f, 15.0f / 16, 15.0f / 16, 15.0f / 16, 15.0f / 64, 5.0f / 64};
// The weighted product of a direction with itself: along z, 1/4 + 1/2 + 4 * 5/64 = 17/16. Dividing
// by it makes the peak 1.
constexpr float ClampedCosinePeak = 17.0f / 16.0f;

}  // namespace

void AmbientProbe::AddAmbientLight(Color color) {
    // The first basis value is 1 for every normal, so this light has no direction.
    Terms[0] += color.Rgb();
}

void AmbientProbe::AddDirectionalLight(Vector3 direction, Color color, float intensity) {
    const Basis basis = BasisAt(direction.Normalized());
    for (std::size_t i = 0; i < Terms.size(); ++i) {
        Terms[i] += color.Rgb() * (intensity * basis[i] * ClampedCosine[i] / ClampedCosinePeak);
    }
}

Color AmbientProbe::Evaluate(Vector3 normal) const {
    const Basis basis = BasisAt(normal.Normalized());
    Vector3 sum;
    for (std::size_t i = 0; i < Terms.size(); ++i) sum += Terms[i] * basis[i];
    return {sum.X, sum.Y, sum.Z};
}

}  // namespace OstrelKethra::Platform
