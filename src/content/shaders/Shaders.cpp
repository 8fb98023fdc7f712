/*
 * Hands the embedded shader files to Platform::Shader once per process, even when several threads
 * call together.
 */
#include "content/shaders/Shaders.h"

#include <mutex>

#include "embedded/ShaderFiles.h"
#include "platform/render/Shader.h"

namespace OstrelKethra::Client {

void RegisterShaders() {
    static std::once_flag registered;
    std::call_once(registered, [] { Platform::Shader::Register(Embedded::ShaderFiles()); });
}

}  // namespace OstrelKethra::Client
