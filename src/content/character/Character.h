// The generated people: the resource "CharacterLibrary", and the face mask that players wear.
#pragma once

namespace OstrelKethra::Client {

// Nothing is generated until it is loaded. The shaders must be registered by then.
void RegisterCharacter();

// Begins building on the worker pool what the library is made of, so that loading it takes only what the main thread
// must do itself; a library loaded before that is done waits for it. Only the first call before the first load does
// anything.
void StartCharacterMakings();

}  // namespace OstrelKethra::Client
