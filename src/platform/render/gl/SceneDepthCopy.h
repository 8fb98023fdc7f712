// A copy of the depth that the opaque scene left, for the transparent draws that fade where they near a surface.
#pragma once

#include "platform/render/GpuObject.h"

namespace OstrelKethra::Platform {

class SceneDepthCopy {
public:
    // Copies the depth of the bound framebuffer, which is that large and stays bound, and binds the copy to its unit.
    void Take(int width, int height);

private:
    void Prepare(int width, int height);

    GpuObject _texture;
    GpuObject _framebuffer;
    int _width = 0, _height = 0;
};

}  // namespace OstrelKethra::Platform
