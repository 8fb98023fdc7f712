// The recipe of a glove, boot or wrap that is grown out of the body's own hand or foot: how far it stands off the
// skin over the palm, the finger tips or toes and the cuff, how far up the limb it reaches, and how its texture tiles.
// Lengths in metres.
#pragma once

namespace OstrelKethra::Client {

struct WearShell {
    bool Hands = false;  // Both hands; otherwise both feet.
    float Thick = 0.004f;
    float TipThick = 0.002f;   // On the fingers or toes.
    float CuffThick = 0.006f;  // Above the wrist or ankle.
    float Cuff = 0.05f;        // How far above the wrist or ankle joint it reaches.
    float Sole = 0.0f;         // Extra thickness under the foot.
    bool OpenFingers = false;  // The outer finger segments and the thumb tip stay bare.
    float Tile = 0.2f;         // Metres per texture repeat.
};

}  // namespace OstrelKethra::Client
