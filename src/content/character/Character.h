// The generated people: the resource "CharacterLibrary", and the face mask that players wear.
#pragma once

namespace OstrelKethra::Client {

// Nothing is generated until it is loaded. The shaders must be registered by then.
void RegisterCharacter();

}  // namespace OstrelKethra::Client
