/*
 * Checks which character a library picks for players and bots as stronger candidates join it, and
 * how a chosen look is stored and announced. The forced name, the look preference and the instance
 * are static, so the fixture clears them before and after each test.
 */
#include "avatar/driver/CharacterLibrary.h"

#include "platform/anim/AnimatorController.h"
#include "platform/system/Preferences.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class CharacterLibraryTest : public SceneTest {
protected:
    CharacterLibraryTest() {
        ForgetChoice();
        Library.Controller = AnimatorController::Create({.Layers = {{.States = {{"Empty"}}}}});
    }
    ~CharacterLibraryTest() override { ForgetChoice(); }

    static void ForgetChoice() {
        Preferences::Remove(CharacterLibrary::LookPref);
        CharacterLibrary::ForceName.clear();
        CharacterLibrary::ForgetInstance();
    }

    void Add(const std::string& name, bool npc = false) {
        Library.Characters.push_back({.Name = name, .Prefab = Node::Create(name), .Npc = npc});
    }

    CharacterLibrary Library;
};

TEST_F(CharacterLibraryTest, EachBetterChoiceDisplacesTheOneBefore) {
    // An entry without a prefab does not make the library usable.
    Library.Characters.push_back({.Name = "Own1"});
    EXPECT_FALSE(Library.Valid());
    EXPECT_EQ(Library.ForBot(1), nullptr);

    CharacterLibrary::SetPlayerLook("Slim");
    CharacterLibrary::ForceName = "Forced";
    // Runs from the weakest claim to the strongest: an NPC, an unknown name, the default look, the
    // stored look. Comparing addresses, not names, proves that the bare Own1 in front is passed
    // over.
    for (const std::string name : {"Guard", "Stranger", "Own1", "Slim"}) {
        Add(name, name == "Guard");
        EXPECT_EQ(Library.ForPlayer(7), &Library.Characters.back()) << name;
        EXPECT_EQ(Library.ForBot(8), &Library.Characters.back()) << name;
    }
    // An NPC outranks the player's look for bots only.
    Add("Swat", true);
    EXPECT_EQ(Library.ForPlayer(7)->Name, "Slim");
    EXPECT_EQ(Library.ForBot(8)->Name, "Swat");
    Add("Forced");
    EXPECT_EQ(Library.ForPlayer(7)->Name, "Forced");
    EXPECT_EQ(Library.ForBot(8)->Name, "Forced");

    // Without a controller even the forced character is withheld.
    Library.Controller = nullptr;
    EXPECT_EQ(Library.ForPlayer(7), nullptr);
}

TEST_F(CharacterLibraryTest, TheLookIsStoredAndEveryChangeIsAnnounced) {
    EXPECT_EQ(CharacterLibrary::PlayerLook(), "Own1");
    EXPECT_FALSE(Preferences::Has("ostrel.look"));

    const int version = CharacterLibrary::LookVersion;
    CharacterLibrary::SetPlayerLook("Slim");
    CharacterLibrary::ForgetInstance();
    EXPECT_EQ(CharacterLibrary::PlayerLook(), "Slim");
    CharacterLibrary::SetPlayerLook("Own1");
    EXPECT_EQ(Preferences::GetString("ostrel.look", "unset"), "");
    CharacterLibrary::ForceNow("Own3");
    // Slim, Own1 and the forced Own3 add one each; reading the look and forgetting the instance
    // add nothing.
    EXPECT_EQ(CharacterLibrary::LookVersion, version + 3);
}

}  // namespace
}  // namespace OstrelKethra::Testing
