#include "platform/render/gl/FillPacer.h"

#include <algorithm>
#include <utility>

#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform {
namespace {

constexpr GLuint64 LongestWaitNanoseconds = 2'000'000'000;
// While the driver takes on new objects, parts are this much shorter, so that less waits in each.
constexpr int ShorterWhileMaking = 4;
// The driver keeps every triangle that it has set up until the part that holds it is filled, so a part also ends after
// this many: the grass and the trees bring tens of thousands in a few draws. Shorter parts cost this thread a little
// more for each, which only a picture of several samples a pixel hides behind its filling.
constexpr int TrianglesBeforeHandOver = 30'000;
constexpr int MultisampledTrianglesBeforeHandOver = 15'000;

GLsync AsFence(void* fence) {
    return static_cast<GLsync>(fence);
}

}  // namespace

FillPacer::~FillPacer() {
    if (!Gl::HasContext()) return;
    for (int part = 0; part < _waitingCount; ++part) glDeleteSync(AsFence(_waiting[part]));
}

void FillPacer::Begin(int samples) {
    _multisampled = samples > 1;
}

void FillPacer::AfterDraw(int triangles) {
    const int drawsBeforeHandOver = Gl::DeviceLimits().DrawsBeforeFlush;
    if (drawsBeforeHandOver <= 0) return;
    const bool making = Gl::ObjectsMade() != _objectsAtHandOver;
    _trianglesSinceHandOver += triangles;
    const int draws = making ? drawsBeforeHandOver / ShorterWhileMaking : drawsBeforeHandOver;
    const int most = _multisampled ? MultisampledTrianglesBeforeHandOver : TrianglesBeforeHandOver;
    if (++_drawsSinceHandOver < draws && _trianglesSinceHandOver < most) return;
    HandOver();
    _drawsSinceHandOver = 0;
    _trianglesSinceHandOver = 0;
}

void FillPacer::HandOver() {
    const std::uint32_t objects = Gl::ObjectsMade();
    const bool making = std::exchange(_objectsAtHandOver, objects) != objects;
    WaitWhileMoreThan(making || _multisampled ? 0 : MostPartsWaiting - 1);
    _waiting[_waitingCount++] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void FillPacer::WaitWhileMoreThan(int parts) {
    while (_waitingCount > parts) {
        const GLsync oldest = AsFence(_waiting[0]);
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, LongestWaitNanoseconds);
        glDeleteSync(oldest);
        std::shift_left(_waiting.begin(), _waiting.begin() + _waitingCount, 1);
        --_waitingCount;
    }
}

}  // namespace OstrelKethra::Platform
