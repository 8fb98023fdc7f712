#include "screens/Boot.h"

#include "app/GameRoot.h"
#include "platform/scene/Node.h"
#include "screens/Hud.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {

GameRoot& Boot() {
    Settings::Load();
    VoiceSettings::Load();
    Settings::ApplyVideo();

    Node* node = Node::Create("Ostrel Kethra");
    GameRoot& root = *node->AddComponent<GameRoot>();
    root.Screens = node->AddComponent<Hud>(root);
    // TODO(audio): add VoiceChat to the node, and hand it to the HUD as `Voice`.
    return root;
}

}  // namespace OstrelKethra::Client
