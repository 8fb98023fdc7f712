/*
 * Loads the settings before it applies the video ones, then puts the root, the interface and the
 * voice chat on one node. The root comes first, because the other two are given a reference to it.
 */
#include "screens/Boot.h"

#include "app/GameRoot.h"
#include "audio/voice/VoiceChat.h"
#include "platform/scene/Node.h"
#include "screens/Hud.h"
#include "screens/RootVoiceHost.h"
#include "settings/Settings.h"
#include "settings/VoiceSettings.h"

namespace OstrelKethra::Client {

GameRoot& Boot() {
    Settings::Load();
    VoiceSettings::Load();
    Settings::ApplyVideo();

    Node* node = Node::Create("Ostrel Kethra");
    GameRoot& root = *node->AddComponent<GameRoot>();
    Hud& hud = *node->AddComponent<Hud>(root);
    root.Screens = &hud;
    VoiceChat& voice = *node->AddComponent<VoiceChat>();
    voice.Init(std::make_unique<RootVoiceHost>(root));
    hud.Voice = &voice;
    return root;
}

}  // namespace OstrelKethra::Client
