// What the parts of the interface tell one another: which screens are open, what the use action is aimed at, and the
// places that others must keep clear of.
#pragma once

#include <functional>
#include <string>

#include "app/GameScreens.h"
#include "base/EnumNames.h"
#include "icons/Icons.h"
#include "platform/scene/Handle.h"
#include "screens/social/TagSight.h"
#include "screens/widgets/Ui.h"
#include "shared/core/ItemId.h"
#include "shared/core/PromptRules.h"
#include "shared/core/UsePick.h"

namespace OstrelKethra::Client {

class VoiceChat;

// The set of on-screen controls that the layout editor shows.
OSTREL_ENUM(EditGroupKind, int, None, Foot, Car, Copter);

OSTREL_ENUM(TargetKind, int, None, Structure, Vehicle, Carcass, Bush, Water, Stuck);

// What the prompt and the use button speak of.
struct HudTarget {
    TargetKind Kind = TargetKind::None;
    UseTarget Use = UseTarget::None;
    bool Aimed = false;  // Under the crosshair, not merely near.
    int Id = 0;          // Of the structure, vehicle, animal, node or stuck projectile; 0 for water.
    std::string Verb;
    std::string Name;
    std::string Key;  // The key cap beside the verb; empty on touch screens.
    Icons::Icon Icon;
    float Hp01 = -1.0f;  // Below 0: no health bar.
    float Dist = 0.0f;   // Along the eye ray, in metres; 0 when not measured.
};

// What the voice chat says of the microphone.
struct MicStatus {
    bool On = false;
    bool Transmitting = false;
    float Level = 0.0f;  // 0..1.
    std::string Error;
};

enum class SettingsTab { Controls, Hud, Sound, Video };

struct HudState {
    // A screen is drawn while its flag is set; the root has those of the pause, the inventory and the admin panel.
    bool SettingsOpen = false, CreditsOpen = false;
    SettingsTab SetTab = SettingsTab::Controls;
    bool MapOpen = false, TechTreeOpen = false;
    bool SocialOpen = false, ChatPanelOpen = false;
    KeypadMode Keypad = KeypadMode::None;
    EditGroupKind EditGroup = EditGroupKind::None;
    bool PreviewDeath = false;  // A script's: the death screen without dying.

    // A text field has the keyboard.
    bool ChatTyping = false, SocialTextFocus = false;

    // Found anew in every late step.
    HudTarget Target;
    UseSource UseChoice = UseSource::None;
    int UseChoiceId = 0;
    MicStatus Mic;

    // Whether walls hide other players' name tags; forgotten with the connection.
    TagSight TagSights;
    Handle<VoiceChat> Voice;  // Null when there is none.

    // As the overlay last drew them.
    Rect PromptRect = Hidden;
    Rect BuildPill = Hidden;
    Rect MiniMapBox = Hidden;  // With the grid label under it.
    Rect HotbarRow = Hidden;   // The slots shown on a desktop, all together.
    bool WaterRowShown = false;
    bool UnreadChat = false;

    // Opens the tech tree over the inventory on a tier (1..3, else the first with work) and a node (-1 for none).
    std::function<void(int tier, int node)> OpenTechTree;

    // The menu asks for the hand-pose editor on this item.
    Event<ItemId> PoseEditorRequested;

    bool SocialModal() const { return ChatTyping || ChatPanelOpen || SocialOpen; }
    bool EditingVehicle() const { return EditGroup == EditGroupKind::Car || EditGroup == EditGroupKind::Copter; }

    // The box of the survival stats.
    Rect StatusRect(const Ui& ui) const;
};

}  // namespace OstrelKethra::Client
