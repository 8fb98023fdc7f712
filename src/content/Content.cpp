/*
 * Passes each stage of start-up on to the content modules that do the work, and keeps no state of
 * its own.
 */
#include "content/Content.h"

#include "content/character/Character.h"
#include "content/handposes/HandPoseContent.h"
#include "content/shaders/Shaders.h"
#include "content/sounds/Sounds.h"
#include "content/weapons/WeaponContent.h"
#include "content/world/WorldContent.h"

namespace OstrelKethra::Client {

void RegisterContent() {
    RegisterShaders();
    RegisterWeaponContent();
    RegisterCharacter();
    RegisterWorldContent();
    RegisterSounds();
    RegisterHandPoses();
}

void StartContentBeforeWindow(std::span<const std::string_view> firstHeard) {
    // Yields only meshes, pixels and a controller, so it needs no registered shader; the load of
    // the character library collects the result.
    StartCharacterMakings();
    StartSoundsAhead(firstHeard);
}

void StartContentAhead() {
    StartWorldPictures();
}

void StartContentOnceShown(std::span<const std::string_view> warmedSounds) {
    StartLoopsAhead();
    StartSoundsAhead(warmedSounds);
    SharpenWorldPictures();
}

}  // namespace OstrelKethra::Client
