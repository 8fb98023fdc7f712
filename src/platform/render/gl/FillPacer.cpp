#include "platform/render/gl/FillPacer.h"

#include <utility>

#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform {
namespace {

constexpr GLuint64 LongestWaitNanoseconds = 2'000'000'000;
// While the driver takes on new objects, parts are this much shorter, so that less waits in each.
constexpr int ShorterWhileMaking = 4;

GLsync AsFence(void* fence) {
    return static_cast<GLsync>(fence);
}

}  // namespace

FillPacer::~FillPacer() {
    if (_handedOver && Gl::HasContext()) glDeleteSync(AsFence(_handedOver));
}

void FillPacer::AfterDraw() {
    const int drawsBeforeHandOver = Gl::DeviceLimits().DrawsBeforeFlush;
    if (drawsBeforeHandOver <= 0) return;
    const bool making = Gl::ObjectsMade() != _objectsAtHandOver;
    if (++_drawsSinceHandOver < (making ? drawsBeforeHandOver / ShorterWhileMaking : drawsBeforeHandOver)) return;
    HandOver();
    _drawsSinceHandOver = 0;
}

void FillPacer::HandOver() {
    if (void* previous = std::exchange(_handedOver, nullptr)) {
        glClientWaitSync(AsFence(previous), GL_SYNC_FLUSH_COMMANDS_BIT, LongestWaitNanoseconds);
        glDeleteSync(AsFence(previous));
    }
    const std::uint32_t objects = Gl::ObjectsMade();
    if (std::exchange(_objectsAtHandOver, objects) != objects)
        _handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

}  // namespace OstrelKethra::Platform
