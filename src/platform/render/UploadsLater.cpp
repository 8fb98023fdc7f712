/*
 * Keeps a queue of weakly held meshes that threads add to under a lock, and uploads them in order
 * until a deadline passes.
 */
#include "platform/render/UploadsLater.h"

#include "platform/render/Mesh.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {

UploadsLater& UploadsLater::Instance() {
    static UploadsLater uploads;
    return uploads;
}

void UploadsLater::Add(const MeshPtr& mesh) {
    const std::scoped_lock hold(_lock);
    _waiting.push_back(mesh);
}

bool UploadsLater::SendSome(double deadline) {
    std::unique_lock hold(_lock);
    while (_next < _waiting.size() && Time::RealtimePrecise() < deadline) {
        const std::shared_ptr<const Mesh> mesh = _waiting[_next++].lock();
        if (!mesh || !mesh->IsReadable()) continue;
        // Let go during the upload, so that Add need not wait for it. `_next` is an index, so it
        // still holds if `_waiting` grows meanwhile.
        hold.unlock();
        mesh->SendToGpu();
        hold.lock();
    }
    if (_next < _waiting.size()) return false;
    _waiting = {};
    _next = 0;
    return true;
}

std::size_t UploadsLater::Waiting() const {
    const std::scoped_lock hold(_lock);
    return _waiting.size() - _next;
}

}  // namespace OstrelKethra::Platform
