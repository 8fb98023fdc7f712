// The catalogue of humanoid models that people are shown with, their one animation controller, and the look that the
// local player has chosen for everybody. Without a usable library, each view falls back to a body of its own.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class AnimatorController;
}

namespace OstrelKethra::Client {

// Sizes are in metres, and each centre is an offset from its bone along the model's axes.
struct CharacterEntry {
    std::string Name;
    Handle<Node> Prefab;  // A template in its bind pose, with an `Animator` on its root.
    bool Female = false;
    bool Npc = false;     // Not meant for players.
    bool Gloved = false;  // The model's own clothes cover its hands.
    float Height = 1.8f;
    Vector3 HeadCenter;
    float HeadRadius = 0.11f;
    Vector3 ChestCenter;  // From the upper chest, where the model has one.
    Vector3 ChestHalfSize{0.17f, 0.2f, 0.12f};
    Vector3 HipsCenter;
    Vector3 HipsHalfSize{0.17f, 0.12f, 0.11f};
};

class CharacterLibrary {
public:
    static constexpr std::string_view ResourceName = "CharacterLibrary";
    static constexpr std::string_view DefaultPlayerLook = "Own1";
    static constexpr std::string_view BotLook = "Swat";
    static constexpr std::string_view LookPref = "ostrel.look";
    static constexpr std::array<std::string_view, 7> LookChoices{"Own1", "Own2", "Own3", "Own4",
                                                                 "Own5", "Own6", "Slim"};
    static constexpr std::array<std::string_view, 7> LookLabels{"1", "2", "3", "4", "5", "6", "Прежний"};

    // Rises whenever the choice of entries may have changed: whoever built a character under another value rebuilds it.
    static inline int LookVersion = 0;
    // Unless empty, the entry for every player and bot.
    static inline std::string ForceName;

    std::vector<CharacterEntry> Characters;  // Their order decides the fallbacks.
    std::shared_ptr<const AnimatorController> Controller;

    // Null when there is none; it is looked for once.
    static const CharacterLibrary* Instance();
    // The same, but null as well when it is not valid.
    static const CharacterLibrary* ValidInstance();
    // For tests: the library and the stored look are read again when next asked for.
    static void ForgetInstance();

    static std::string_view PlayerLook();
    static void SetPlayerLook(std::string_view look);
    static void ForceNow(std::string_view name);

    static bool Usable(const CharacterEntry* entry) { return entry && entry->Prefab; }
    bool Valid() const;

    // Each gives a usable entry or null.
    const CharacterEntry* Find(std::string_view name) const;
    const CharacterEntry* ForPlayer(int playerId) const;
    const CharacterEntry* ForBot(int playerId) const;

private:
    template <typename Predicate>
    const CharacterEntry* FirstUsable(Predicate wanted) const;
};

}  // namespace OstrelKethra::Client
