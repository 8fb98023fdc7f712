#include "content/Content.h"

#include "content/shaders/Shaders.h"
#include "content/world/WorldContent.h"

namespace OstrelKethra::Client {

void RegisterContent() {
    RegisterShaders();
    RegisterWorldContent();
    // TODO(content): the entries of weapons/, character/ and sounds/.
}

}  // namespace OstrelKethra::Client
