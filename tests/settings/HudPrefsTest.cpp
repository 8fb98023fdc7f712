/*
 * Checks the text form of the HUD preferences, with Parse and Serialize run against each other:
 * defaults, changed values, broken entries and clamped numbers. The last test leaves the text
 * aside and places a control on a screen.
 */
#include "settings/HudPrefs.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Client {
namespace {

constexpr std::string_view Defaults =
    "v=1;bo=0.85;bs=1;ho=0.55;bl=1;foot=0;car=0;copter=0;mic=0;mt=0.35;fs=1;ftl=1;ads=0;aa=1;aas=0.5;gyro=0;gyx=1;gyy="
    "1;"
    "gyi=0;adt=0.6;adm=0.7;iy=0;slk=1;spt=0;dw=1;lay=2";

TEST(HudPrefs, TheStoredFormIsStableAndRoundTrips) {
    EXPECT_EQ(HudPrefs().Serialize(), Defaults);
    const std::string changed =
        "v=1;bo=0.333;bs=1.5;ho=0;bl=0;foot=2;car=1;copter=2;mic=1;mt=0.9;fs=0;ftl=0;ads=1;aa=0;aas=1;gyro=2;gyx=3;gyy="
        "0.1;"
        "gyi=1;adt=1.5;adm=0.2;iy=1;slk=0;spt=1;dw=0;lay=1;mm=2;mms=0.7;k.fwd=273;k.use=999;b.aim=-12.5,4,1.2,-1;"
        "b.v.gas=0,0,1,0.5";
    EXPECT_EQ(HudPrefs::Parse(changed).Serialize(), changed);
}

TEST(HudPrefs, MalformedEntriesLeaveTheDefaults) {
    // The text "bo=0.2;bo=x" must end at 0.85: a broken repeat does not leave the earlier 0.2
    // standing.
    for (const char* text :
         {"", ";;=;=1;bo", "bo=0.2;bo=x", "bo=NaN", "bs=inf", "foot=3;gyro=5;mic=-1", "mm=3", "mm=-2", "lay=x", "lay=7",
          "bl=no;ads=yes", "k.=5;k.use=0;k.aim=1000", "b.aim=1,2", "b.aim=0,0,1,-0.5", "b.=1,1,1,1"}) {
        EXPECT_EQ(HudPrefs::Parse(text).Serialize(), Defaults) << text;
    }
}

TEST(HudPrefs, ValuesAreClampedAndOldPlacementsKeepTheClassicLayout) {
    const HudPrefs prefs = HudPrefs::Parse(" bs = 9 ;b.aim=9000,x,0,0.05,extra");
    EXPECT_EQ(prefs.ButtonScale, 1.6f);
    EXPECT_TRUE(prefs.Serialize().ends_with("lay=1;b.aim=2000,0,0.6,0.15"));
    EXPECT_EQ(HudPrefs::Parse("b.aim=1,1,1,1;lay=2").LayoutStyle, 2);
    EXPECT_EQ(HudPrefs::Parse("lay=0").LayoutStyle, 1);
}

TEST(HudPrefs, APlacedControlStaysOnAScreenThatCanHoldIt) {
    HudPrefs prefs;
    prefs.Edit("jump") = {.X = -100.0f, .Y = 100.0f, .Scale = 1.5f};
    Rect rect{10, 10, 100, 100};
    // The offset counts double here: the centre goes from 60,60 to -140,260 and the side to 150.
    // Downwards 185 is pulled back to 150, so that the rect ends at 300; across, 150 cannot fit
    // into 120, so -215 stays.
    prefs.Apply("jump", rect, 2.0f, {120, 300});
    EXPECT_EQ(rect, Rect(-215, 150, 150, 150));
}

}  // namespace
}  // namespace OstrelKethra::Client
