#include "content/Content.h"

#include "content/character/Character.h"
#include "content/shaders/Shaders.h"
#include "content/world/WorldContent.h"

namespace OstrelKethra::Client {

void RegisterContent() {
    RegisterShaders();
    RegisterCharacter();
    RegisterWorldContent();
    // TODO(content): the entries of weapons/ and sounds/.
}

}  // namespace OstrelKethra::Client
