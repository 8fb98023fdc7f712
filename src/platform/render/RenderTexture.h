// An sRGB texture with a depth buffer that cameras draw into.
#pragma once

#include <vector>

#include "platform/render/Texture.h"

namespace OstrelKethra::Platform {

class RenderTexture : public Texture {
public:
    // `samples` above 1 asks for multisampling; the device's most is used when it has fewer.
    static RenderTexturePtr Create(std::string name, int width, int height, int samples = 1);

    RenderTexture(std::string name, int width, int height, int samples);

    int Samples() const { return _samples; }

    // Waits for the GPU and returns the picture as sRGB bytes, bottom row first. All zero without a graphics context.
    std::vector<Color32> ReadPixels() const;
    // The same into `pixels`, which keeps its memory when it is large enough already.
    void ReadPixels(std::vector<Color32>& pixels) const;

    // For the renderer: makes it the target of drawing, and afterwards resolves the samples into the texture.
    void BeginDrawing();
    void EndDrawing();
    // Resolves only a pixel of the samples: the driver readies all that resolving a whole picture needs, and a software
    // one compiles a program for it, which would otherwise hold the frame that first draws into the target.
    void RehearseResolving();
    // Lets go of the driver's buffers, its samples and depth among them, which are made again when it is next drawn
    // into. What was drawn is lost.
    void ReleaseBuffers();
    bool HoldsBuffers() const { return static_cast<bool>(_framebuffer); }

private:
    void CreateBuffers();

    int _samples;
    GpuObject _framebuffer;
    GpuObject _sampledFramebuffer;
    GpuObject _sampledColor;
    GpuObject _depth;
};

}  // namespace OstrelKethra::Platform
