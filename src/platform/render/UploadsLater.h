// Meshes that keep only the driver's copy once it has them, and that nothing has drawn yet. Until it is drawn such a
// mesh holds its vertices as they were built, in wider streams than the driver's; sent a few at a time in the frames
// after the world's first, it holds the driver's narrower copy alone. Sent as they are made, they would hold back that
// first frame.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/render/Fwd.h"

namespace OstrelKethra::Platform {

class UploadsLater {
public:
    static UploadsLater& Instance();

    // Any thread. A mesh that is drawn, or gone, before its turn is passed over.
    void Add(const MeshPtr& mesh);
    // Main thread: sends waiting meshes, the oldest first, until the realtime clock passes `deadline`; true once none
    // waits. Without a graphics context nothing is sent, and the meshes are let go of.
    bool SendSome(double deadline);
    std::size_t Waiting() const;

private:
    mutable std::mutex _lock;
    std::vector<std::weak_ptr<const Mesh>> _waiting;
    std::size_t _next = 0;  // The first of `_waiting` not yet taken.
};

}  // namespace OstrelKethra::Platform
