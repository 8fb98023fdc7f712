/*
 * Finds an avatar by client id and reads its bones through the animator, passing on null where
 * there is none.
 */
#include "runner/checks/WatchedAvatar.h"

#include "avatar/driver/PlayerAvatar.h"
#include "net/client/GameClient.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {

PlayerAvatar* WatchedAvatar(const Stage& stage, std::string_view who) {
    const GameClient* bot = who == "bot" ? stage.Bot.Link() : nullptr;
    const int id = bot ? bot->MyId : stage.Player().MyId;
    // Either body is looked up in the player's view, so the bot is watched as the player's client
    // shows it.
    return stage.View().AvatarOf(id);
}

Node* BoneOf(const PlayerAvatar& avatar, Platform::HumanBone bone) {
    const Platform::Animator* animator = avatar.Animator();
    return animator ? animator->Bone(bone) : nullptr;
}

}  // namespace OstrelKethra::Client
