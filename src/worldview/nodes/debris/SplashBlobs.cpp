/*
 * Shows short-lived puffs that swell and fade. SpawnBlob gets one from Take and sets it up, and
 * UpdateBlobs ages it and hides it when its life is over. A blob with no life left counts as free,
 * so hidden ones stay in the list and are used again.
 */
#include "worldview/nodes/debris/SplashBlobs.h"

#include <algorithm>

#include "meshes/Models.h"
#include "platform/math/Rand.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color DustColor{0.62f, 0.56f, 0.46f, 0.6f};
constexpr float FinalSwell = 1.4f;

const PropertyId ColorId = "_Color";
const PropertyId EmissiveId = "_Emissive";

bool IsFiery(Color color) {
    return color.R > 0.9f && color.G > 0.5f && color.B < 0.5f;
}

}  // namespace

SplashBlobs::Blob& SplashBlobs::Take() {
    const auto free = std::ranges::find_if(_blobs, [](const Blob& blob) { return blob.Life <= 0; });
    if (free != _blobs.end()) return *free;
    // At the limit, the blob that is closest to its end is taken over early.
    if (_blobs.size() >= MaxBlobs) return *std::ranges::min_element(_blobs, {}, &Blob::Life);

    // Each blob gets its own copy of the material, because colour and glow are set per blob.
    const MaterialPtr material = _context.Materials.Ghost->Clone();
    material->SetFloat("_Soft", 1);
    _blobs.push_back({_context.NewRenderer("Fx", Models::Blob(), material)->GetNode(), material});
    return _blobs.back();
}

void SplashBlobs::SpawnBlob(Color color, Vector3 at, float size, float life) {
    Blob& blob = Take();
    // Life must be above zero: UpdateBlobs skips a blob without any, so it would stay visible.
    blob.Life = blob.FullLife = life;
    blob.Size = size;
    blob.Mat->SetColor(ColorId, color);
    blob.Mat->SetFloat(EmissiveId, IsFiery(color) ? 1 : 0);
    blob.Body->SetPosition(at);
    blob.Body->SetLocalScale(size);
    blob.Body->SetActive(true);
}

void SplashBlobs::Dust(Vector3 at, int count, float size) {
    for (int puff = 0; puff < count; ++puff) {
        const Vector3 offset{Rand::Range(-0.6f, 0.6f), Rand::Range(-0.1f, 0.4f), Rand::Range(-0.6f, 0.6f)};
        SpawnBlob(DustColor, at + offset, size * Rand::Range(0.7f, 1.2f), Rand::Range(0.6f, 1));
    }
}

void SplashBlobs::UpdateBlobs(float dt) {
    for (Blob& blob : _blobs) {
        if (blob.Life <= 0) continue;
        blob.Life -= dt;
        const float left = Max(blob.Life / blob.FullLife, 0.0f);
        blob.Body->SetActive(blob.Life > 0);
        // A blob of size 0.5 has grown to 0.6 halfway through its life and ends at 0.7.
        blob.Body->SetLocalScale(blob.Size * Lerp(FinalSwell, 1, left));
        blob.Mat->SetColor(ColorId, blob.Mat->GetColor(ColorId).WithAlpha(left));
    }
}

}  // namespace OstrelKethra::Client
