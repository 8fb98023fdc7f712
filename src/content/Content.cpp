#include "content/Content.h"

#include "content/shaders/Shaders.h"

namespace OstrelKethra::Client {

void RegisterContent() {
    RegisterShaders();
    // TODO(content): the entries of world/, weapons/, character/ and sounds/.
}

}  // namespace OstrelKethra::Client
