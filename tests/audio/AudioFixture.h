// A game sound on a staged client, with short silent clips for the groups a test names.
#pragma once

#include <initializer_list>
#include <string_view>

#include "audio/AudioScene.h"
#include "audio/GameAudio.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "shared/world/building/StructureTable.h"
#include "support/SceneTest.h"
#include "support/StagedClient.h"

namespace OstrelKethra::Client {

// Puts a real GameAudio into a staged world whose scene gives fixed answers, so that only the
// ear's position and the sounds asked for vary. A test calls Start first, since the ear and the
// audio are null until then, and afterwards plays sounds and reads the counts back from the stats
// text. The scene only borrows the ear node.
class StagedScene final : public AudioScene {
public:
    explicit StagedScene(Node* ear) : _ear(ear) {}
    Node* EarNode() const override { return _ear; }
    bool Underwater() const override { return false; }
    bool ThirdPerson() const override { return false; }
    const GroundCover* Ground() const override { return nullptr; }
    StructureKind BuildKind() const override { return StructureKind::None; }
    int HotbarSlot() const override { return 0; }
    bool InventoryOpen() const override { return false; }

private:
    Node* _ear;
};

class AudioFixture : public Testing::SceneTest {
protected:
    // Each clip lasts `seconds`; "two_1" and "two_2" make a group of two variants.
    void Start(std::initializer_list<std::string_view> clips, float seconds = 0.5f) {
        for (const std::string_view clip : clips) {
            const std::string name(clip);
            // The name and length are captured by value, because the factory can run after this
            // loop's locals are gone. At 0.5 s it makes 4000 zero samples.
            Resources::Register<AudioClip>("Audio/" + name, [name, seconds] {
                return AudioClip::Create(
                    name, {std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000)), 1, 8000});
            });
        }
        // The structures and the state are in place before Init is handed the game.
        Staged.Game.Structures = std::make_unique<StructureTable>(*Staged.Game.World);
        Staged.Game.State = ClientState::InWorld;
        Ear = Node::Create("Ear");
        Audio = Node::Create("World")->AddComponent<GameAudio>();
        Audio->Init(Staged.Game, std::make_unique<StagedScene>(Ear));
    }

    void TearDown() override { Resources::Reset(); }

    int Played(std::string_view key) const {
        const std::string stats = Audio->PlayedStats();
        const std::string needle = std::string(key) + "\u00D7";
        const std::size_t at = stats.find(" " + needle) != std::string::npos ? stats.find(" " + needle) + 1
                                                                             : stats.find("; " + needle) + 2;
        if (stats.find(needle) == std::string::npos) return 0;
        // The needle's size counts bytes, so the whole multiplication sign is skipped; stoi then
        // stops at the first character after the number.
        return std::stoi(stats.substr(at + needle.size()));
    }

    StagedClient Staged;
    Node* Ear = nullptr;
    GameAudio* Audio = nullptr;
};

}  // namespace OstrelKethra::Client
