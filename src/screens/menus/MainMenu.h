// The first screen: the player's name, the server, and the ways into the game, the hand editor and the credits.
#pragma once

#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class CreditsScreen;

class MainMenu : public HudPart {
public:
    MainMenu(const HudContext& context, CreditsScreen& credits) : HudPart(context), _credits(credits) {}

    void Draw();

private:
    // Returns the top of the column that is left for the form.
    Rect DrawLogoBesideForm() const;
    void DrawServerChoice(const Rect& firstRow);
    void DrawAddress(const Rect& rect);
    void DrawTools(const Rect& row);

    CreditsScreen& _credits;
};

}  // namespace OstrelKethra::Client
