// The generated characters for tests that link content_character. They are built once for the whole program.
#pragma once

#include <string_view>

#include "avatar/driver/CharacterLibrary.h"
#include "content/character/Character.h"
#include "platform/anim/Animator.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Testing {

// Call it from a `SceneTest`, which has the shaders. `CharacterLibrary::Instance` then gives the same library.
inline const Client::CharacterLibrary& Characters() {
    using Client::CharacterLibrary;
    static std::shared_ptr<CharacterLibrary> library;
    Client::RegisterCharacter();
    if (!library) library = Platform::Resources::Load<CharacterLibrary>(CharacterLibrary::ResourceName);
    Platform::Resources::Register<CharacterLibrary>(std::string(CharacterLibrary::ResourceName),
                                                    [] { return library; });
    if (CharacterLibrary::Instance() != library.get()) CharacterLibrary::ForgetInstance();
    return *library;
}

// A model in its bind pose at the origin, with the controller. It moves only when its animator is evaluated.
inline Platform::Animator& SpawnCharacter(std::string_view look = Client::CharacterLibrary::DefaultPlayerLook) {
    const Client::CharacterLibrary& library = Characters();
    auto* animator = library.Find(look)->Prefab->Clone()->GetComponent<Platform::Animator>();
    animator->SetController(library.Controller);
    animator->SetEnabled(false);
    return *animator;
}

}  // namespace OstrelKethra::Testing
