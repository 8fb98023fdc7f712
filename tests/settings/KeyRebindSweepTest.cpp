// Every action rebound to every key the game knows, from the defaults and again from each binding that the first
// rebinding left: each answer is one of the three that rebinding gives, every action keeps a key, none is handed a key
// that is fixed where it acts, and the bindings read back whole from the saved preferences.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <string>
#include <vector>

#include "settings/KeyBinds.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::KeyBinds {
namespace {

using KeyDefaults::ActionCount;
using KeyDefaults::KeyList;

// Code 0 is left out, as are the codes without a name, so every key swept can be named in a fault.
std::vector<KeyCode> KnownKeys() {
    std::vector<KeyCode> keys;
    for (int code = 1; code < KeyCodeLimit; ++code) {
        if (!KeyCodeName(static_cast<KeyCode>(code)).empty()) keys.push_back(static_cast<KeyCode>(code));
    }
    return keys;
}

// Only groups the rows of the report. The order counts: the bounded ranges come first, then
// everything from Mouse0 up is a mouse button, and what remains is split at code 128.
std::string_view ClassOf(KeyCode key) {
    const int code = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return "letters";
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return "digits";
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return "function keys";
    if (key >= KeyCode::Keypad0 && key <= KeyCode::KeypadEquals) return "keypad";
    if (key >= KeyCode::UpArrow && key <= KeyCode::PageDown) return "arrows and paging";
    if (key >= KeyCode::RightShift && key <= KeyCode::LeftMeta) return "modifiers";
    if (key >= KeyCode::Mouse0) return "mouse buttons";
    return code < 128 ? "marks and editing" : "locks and others";
}

// Read from what a rebinding did, not reported by it: the number of bindings changed, and for none
// changed whether a message came back.
enum class Outcome { Kept, Took, Swapped, Refused };

// The results for one class of keys. A case that Judge gives up on in its first loop adds a fault
// but is not counted in Cases or Outcomes.
struct Tally {
    std::map<Outcome, int> Outcomes;
    int Cases = 0;
    int LeftMarked = 0;  // Clashes with a third action that the swap did not touch, shown marked on both.
    std::vector<std::string> Faults;
};

// Both contexts go into the clash, so a key that is fixed on foot does not count against an action
// that acts only elsewhere.
bool FixedWhereItActs(int action, KeyCode key) {
    for (const KeyDefaults::Def& fixed : KeyDefaults::Fixed) {
        if (KeyDefaults::Clash(key, All[action].Ctx, fixed.Key, fixed.Ctx)) return true;
    }
    return false;
}

int ClashCount(const KeyList& keys) {
    return static_cast<int>(KeyDefaults::Clashes(keys).size());
}

struct KeyRebindSweep : testing::Test {
    // The bindings are part of the shared settings, and the sweep would otherwise leave its last
    // one to the tests after it.
    ~KeyRebindSweep() override { ResetAll(); }

    // Rebinds and judges the answer against the bindings before it; returns the fault, or nothing.
    std::string Judge(Act action, KeyCode key, Tally& tally) {
        // Both lists are copies, since Rebind changes the bindings that Current reads.
        const KeyList before = Current();
        const std::string said = Rebind(action, key);
        const KeyList after = Current();
        std::vector<int> changed;
        for (int i = 0; i < ActionCount; ++i) {
            if (after[i] != before[i]) changed.push_back(i);
            if (after[i] == KeyCode::None) return fmt::format("{} left without a key", All[i].Id);
            // Only a key newly handed over is a fault; an action that sat on a fixed key before
            // this rebinding is not held against it.
            if (FixedWhereItActs(i, after[i]) && !FixedWhereItActs(i, before[i]))
                return fmt::format("{} handed the fixed key {}", All[i].Id, Name(after[i]));
        }
        ++tally.Cases;
        // No change without a message is Kept, no change with one is Refused, one changed binding
        // is Took, and two or more are Swapped, where more than two is caught as a fault below.
        const Outcome outcome = changed.empty()       ? (said.empty() ? Outcome::Kept : Outcome::Refused)
                                : changed.size() == 1 ? Outcome::Took
                                                      : Outcome::Swapped;
        ++tally.Outcomes[outcome];
        // Silence without a change is right only if the action already had that key or its twin:
        // Sprint on the left Shift, asked to take the right one, is Kept.
        if (outcome == Outcome::Kept && KeyDefaults::Canon(key) != KeyDefaults::Canon(before[int(action)]))
            return "a free key was not taken";
        if (outcome == Outcome::Took && !said.empty()) return "taken with a message: " + said;
        if (outcome == Outcome::Swapped && (changed.size() != 2 || said.empty())) return "a swap of more than two";
        if (outcome == Outcome::Refused && said.find("Выберите другую клавишу") == std::string::npos)
            return "refused with " + said;
        if (outcome == Outcome::Swapped) {
            // The binding that changed besides the action's own. It must now hold the action's old
            // key: Sprint going from Shift to Ctrl leaves Shift to CrouchHold.
            const int other = changed[0] == static_cast<int>(action) ? changed[1] : changed[0];
            if (after[other] != before[static_cast<int>(action)]) return "the other action did not get the old key";
        }
        // Counted for the report and no fault, since a rebinding may leave a marked clash behind.
        if (ClashCount(after) > ClashCount(before)) ++tally.LeftMarked;
        return {};
    }

    // Compares the key bindings alone, after a full trip through the stored text; the other
    // preferences are not looked at.
    static std::string ReadsBack() {
        const HudPrefs read = HudPrefs::Parse(Settings::Hud.Serialize());
        return read.Keys == Settings::Hud.Keys ? "" : "the saved keys read back otherwise";
    }

    // Puts back the bindings in their stored form, without going through Rebind and its refusals.
    void Restore(const std::map<std::string, int, std::less<>>& keys) { Settings::Hud.Keys = keys; }
};

TEST_F(KeyRebindSweep, EveryActionOnEveryKeyAnswersOneOfThreeWaysAndReadsBack) {
    const std::vector<KeyCode> keys = KnownKeys();
    std::map<std::string_view, Tally> byClass;
    for (int first = 0; first < ActionCount; ++first) {
        for (const KeyCode firstKey : keys) {
            // Each first rebinding starts from the defaults, whatever the second ones before it
            // left.
            ResetAll();
            Tally& tally = byClass[ClassOf(firstKey)];
            std::string fault = Judge(static_cast<Act>(first), firstKey, tally);
            // The stored form is checked only when the answer was right, so a case reports its
            // first fault alone.
            if (fault.empty()) fault = ReadsBack();
            if (!fault.empty()) {
                tally.Faults.push_back(fmt::format("{} to {}: {}", All[first].Id, Name(firstKey), fault));
                // Nothing is built on a faulty state, or one fault would be repeated for every
                // second key.
                continue;
            }
            // Again from here: each action that the first rebinding changed, onto every key.
            const auto state = Settings::Hud.Keys;
            const KeyList changedFrom = Current();
            for (int second = 0; second < ActionCount; ++second) {
                // Skips actions still on their default key, whose rebinding from the defaults the
                // outer loops cover. A first rebinding that took a key leaves one action to go on
                // with, a swap two, and a kept or refused one none.
                if (changedFrom[second] == All[second].Key) continue;
                for (const KeyCode secondKey : keys) {
                    // Inside the innermost loop, because Judge changes the bindings: every second
                    // key must meet the state that the first rebinding left.
                    Restore(state);
                    Tally& then = byClass[ClassOf(secondKey)];
                    const std::string fault = Judge(static_cast<Act>(second), secondKey, then);
                    if (fault.empty()) continue;
                    then.Faults.push_back(fmt::format("{} to {}, then {} to {}: {}", All[first].Id, Name(firstKey),
                                                      All[second].Id, Name(secondKey), fault));
                }
            }
        }
    }

    int faults = 0;
    fmt::print("{:<20} {:>7} {:>6} {:>6} {:>8} {:>8} {:>12} {:>7}\n", "key class", "cases", "kept", "took", "swapped",
               "refused", "left marked", "faults");
    for (const auto& [name, tally] : byClass) {
        fmt::print("{:<20} {:>7} {:>6} {:>6} {:>8} {:>8} {:>12} {:>7}\n", name, tally.Cases,
                   tally.Outcomes.contains(Outcome::Kept) ? tally.Outcomes.at(Outcome::Kept) : 0,
                   tally.Outcomes.contains(Outcome::Took) ? tally.Outcomes.at(Outcome::Took) : 0,
                   tally.Outcomes.contains(Outcome::Swapped) ? tally.Outcomes.at(Outcome::Swapped) : 0,
                   tally.Outcomes.contains(Outcome::Refused) ? tally.Outcomes.at(Outcome::Refused) : 0,
                   tally.LeftMarked, tally.Faults.size());
        // Prints at most five faults a class to keep the report short, while the sum below counts
        // them all.
        for (size_t i = 0; i < tally.Faults.size() && i < 5; ++i) fmt::print("    {}\n", tally.Faults[i]);
        faults += static_cast<int>(tally.Faults.size());
    }
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace OstrelKethra::Client::KeyBinds
