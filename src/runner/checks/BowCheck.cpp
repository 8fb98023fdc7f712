/*
 * Watches a bow held by an avatar, shown in the first-person view, or both, and reports how far
 * string, arrow and hands stray from their places. After each frame Run copies the figures into
 * plain structs through Measured and passes them to the matching Sample, so the sums need neither
 * avatar nor view. Report then writes the text with its FAIL lines. A negative distance means that
 * there was nothing to measure in that frame, and Sample leaves it out.
 */
#include "runner/checks/BowCheck.h"

#include <algorithm>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "firstperson/ViewModel.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "runner/checks/RigLimits.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

// Distances are kept in metres and printed in centimetres; the arrow figures are degrees and are
// not scaled.
constexpr float Cm = 100.0f;

// Needs a hold pose, which it uses without a test; Run asks HoldsBowInScene first.
BowCheck::ThirdPerson Measured(const PlayerAvatar& avatar) {
    const BowHold& bow = avatar.HoldPose()->Bow();
    return {.Draw = bow.BowDraw,
            .StringOff = bow.BowStringOff,
            .ArrowOff = bow.BowArrowOff,
            .ArmInTorso = bow.ArmInTorso,
            .RightInTorso = bow.RightInTorso,
            .LeftInTorso = bow.LeftInTorso,
            .RightInTorsoAt = bow.RightInTorsoAt,
            .LeftInTorsoAt = bow.LeftInTorsoAt,
            .BowSeq = bow.LastBowSeq,
            .BowAim = bow.LastBowAim,
            .State = avatar.DebugState()};
}

BowCheck::FirstPerson Measured(const ViewModel& view) {
    return {.StringOff = view.BowStringOff,
            .ArrowOff = view.BowArrowOff,
            .GripOff = view.BowGripOff,
            .CrosshairClear = view.BowCrosshairClear,
            .TipRight = view.BowTipRight,
            .TipUp = view.BowTipUp};
}

bool HoldsBowInScene(const PlayerAvatar& avatar) {
    return avatar.HoldPose() && avatar.Hold() == HoldClass::Bow && avatar.Model()->ActiveInHierarchy();
}

// No avatar gives no text, and that is how Report knows to leave out the third-person part.
std::optional<std::string> Holder(const PlayerAvatar* avatar) {
    if (!avatar) return std::nullopt;
    const std::string entry = avatar->Entry() ? avatar->Entry()->Name : "";
    return fmt::format("{}, hold {}", entry, NameOf(avatar->Hold()));
}

}  // namespace

Routine BowCheck::Run(const Stage& stage, std::string name, float seconds, std::string who) {
    const GameClient* bot = who == "bot" ? stage.Bot.Link() : nullptr;
    WorldView& view = stage.View();
    Handle<PlayerAvatar> avatar(view.AvatarOf(bot ? bot->MyId : stage.Player().MyId));
    // The first-person view is watched only for "self", and only if the game is in first person
    // now; a later switch of view does not add it.
    Handle<ViewModel> viewModel(who == "self" && !view.ThirdPerson() ? view.Viewmodel() : nullptr);
    // Either of the two is enough to go on; the one that is absent is skipped in the loop.
    if (!avatar && !viewModel) co_return stage.Log("bowcheck {}: no avatar for {}", name, who);

    BowCheck check(name, who);
    // Kept from before the loop, so that first-person figures already gathered are still reported
    // if the view model goes away.
    const bool firstPerson = static_cast<bool>(viewModel);
    const float until = Time::Now() + seconds;
    while (Time::Now() < until) {
        co_await EndOfFrame();
        // Counts every frame, also those without a bow in hand, so the report's "frames over" for
        // the torso is out of the whole watch.
        check.CountFrame();
        // Both handles are tested anew each time, because their objects can go away while the
        // routine waits for a frame.
        if (avatar && HoldsBowInScene(*avatar)) check.Sample(Measured(*avatar));
        if (viewModel) check.Sample(Measured(*viewModel));
    }
    stage.Log("{}", check.Report(Holder(avatar.Get()), firstPerson));
}

void BowCheck::Measure::Add(float value, float limit) {
    ++Count;
    Sum += value;
    Worst = std::max(Worst, value);
    if (value > limit) ++Bad;
}

void BowCheck::Sample(const ThirdPerson& bow) {
    _drawMax = std::max(_drawMax, bow.Draw);
    // The string and the arrow keep counts of their own, so a frame with the hand on the string
    // but no arrow drawn adds to the first alone.
    if (bow.StringOff >= 0.0f) _string.Add(bow.StringOff, RigLimits::StringLimit);
    if (bow.ArrowOff >= 0.0f) _arrow.Add(bow.ArrowOff, RigLimits::ArrowLimit);
    // The description is made only when the record is beaten, so it tells of the worst frame and
    // not the last. On a tie between the arms the right one is named.
    if (bow.ArmInTorso > _torsoWorst) {
        _torsoWorst = bow.ArmInTorso;
        const bool right = bow.RightInTorso >= bow.LeftInTorso;
        _torsoWhere =
            fmt::format("{} arm at {} (0 shoulder, 0.4 elbow, 0.8 wrist, 1 fist), bow seq {}, aim {}, draw {}, {}",
                        right ? "right" : "left", Fixed(right ? bow.RightInTorsoAt : bow.LeftInTorsoAt, 2),
                        Fixed(bow.BowSeq, 2), Fixed(bow.BowAim, 2), Fixed(bow.Draw, 2), bow.State);
    }
    // Stands outside the record test: each frame over the limit counts, including those less deep
    // than the worst so far.
    if (bow.ArmInTorso > RigLimits::TorsoLimit) ++_torsoBad;
}

void BowCheck::Sample(const FirstPerson& bow) {
    // No limit counts here: first-person failures go by the worst frame alone.
    if (bow.StringOff >= 0.0f) _fpString.Add(bow.StringOff, MaxFloat);
    if (bow.ArrowOff >= 0.0f) _fpArrow.Add(bow.ArrowOff, MaxFloat);
    if (bow.GripOff >= 0.0f) {
        ++_gripCount;
        _gripWorst = std::max(_gripWorst, bow.GripOff);
    }
    // Clearance and arrow point are taken only while an arrow is drawn. They share one count,
    // which is later the divisor of both tip averages.
    if (bow.ArrowOff >= 0.0f && bow.CrosshairClear >= 0.0f) {
        ++_clearCount;
        _clearMin = std::min(_clearMin, bow.CrosshairClear);
        _tipRightSum += bow.TipRight;
        _tipUpSum += bow.TipUp;
    }
}

// Each part ends its lines with a line break, so the end is trimmed before the text goes to the
// log. Without a holder the draw is left out as well.
std::string BowCheck::Report(const std::optional<std::string>& holder, bool firstPerson) const {
    std::string text = fmt::format("bowcheck {} ({}, {} frames", _name, _who, _frames);
    if (holder) text += fmt::format(", {}, draw up to {}", *holder, Fixed(_drawMax, 2));
    text += "):\n";
    if (holder) text += ThirdPersonLines();
    if (firstPerson) text += FirstPersonLines();
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

std::string BowCheck::ThirdPersonLines() const {
    std::string text;
    // With no samples a sentence stands in for the figures, so an average over nothing is never
    // printed.
    text += _string.Count < 1
                ? "  third person string: hand never on it\n"
                : fmt::format(
                      "  third person string: {} cm mean, {} cm worst off the fingers over {} frames ({} over "
                      "{} cm)\n",
                      Fixed(_string.Mean() * Cm, 2), Fixed(_string.Worst * Cm, 2), _string.Count, _string.Bad,
                      Fixed(RigLimits::StringLimit * Cm, 0));
    text += _arrow.Count < 1
                ? "  third person arrow: never drawn\n"
                : fmt::format(
                      "  third person arrow: {}° mean, {}° worst off the look over {} drawn frames ({} over "
                      "{}°)\n",
                      Fixed(_arrow.Mean(), 2), Fixed(_arrow.Worst, 2), _arrow.Count, _arrow.Bad,
                      Fixed(RigLimits::ArrowLimit, 0));
    text += fmt::format("  arms in the torso: {} cm worst ({}/{} frames over {} cm)\n", Fixed(_torsoWorst * Cm, 1),
                        _torsoBad, _frames, Fixed(RigLimits::TorsoLimit * Cm, 0));
    // The place is filled in only once an arm has been inside the torso; without this test an
    // empty "worst" line would follow.
    if (_torsoWorst > 0.0f) text += "    worst: " + _torsoWhere + "\n";
    // One frame over the limit is enough for each of these failures. BodyCheck, by contrast, lets
    // a tenth of the frames pass for the support hand.
    if (_string.Bad > 0)
        text += fmt::format("  FAIL {}: the string left the fingers ({} cm)\n", _name, Fixed(_string.Worst * Cm, 1));
    if (_arrow.Bad > 0)
        text += fmt::format("  FAIL {}: the drawn arrow points off the look ({}°)\n", _name, Fixed(_arrow.Worst, 1));
    if (_torsoBad > 0)
        text += fmt::format("  FAIL {}: an arm goes through the torso ({} cm)\n", _name, Fixed(_torsoWorst * Cm, 1));
    return text;
}

std::string BowCheck::FirstPersonLines() const {
    std::string text;
    text += _fpString.Count < 1 ? "  first person string: hand never on it\n"
                                : fmt::format(
                                      "  first person string: {} cm mean, {} cm worst off the fingers over {} "
                                      "frames\n",
                                      Fixed(_fpString.Mean() * Cm, 2), Fixed(_fpString.Worst * Cm, 2), _fpString.Count);
    text += _fpArrow.Count < 1 ? "  first person arrow: never drawn\n"
                               : fmt::format(
                                     "  first person arrow: {}° mean, {}° worst off the aim point over {} drawn "
                                     "frames\n",
                                     Fixed(_fpArrow.Mean(), 2), Fixed(_fpArrow.Worst, 2), _fpArrow.Count);
    text += _gripCount < 1
                ? "  first person bow hand: not shown\n"
                : fmt::format("  first person bow hand: {} cm worst off the bow's grip\n", Fixed(_gripWorst * Cm, 1));
    // The tips are averages but the clearance is the smallest seen, since one frame with the bow
    // over the crosshair matters: 4, 1 and 7 degrees print as 1.
    if (_clearCount > 0) {
        const float count = static_cast<float>(_clearCount);
        text += fmt::format(
            "  first person drawn: crosshair clear of the bow by {}° at least, arrow point {}° right {}° "
            "up of it\n",
            Fixed(_clearMin, 1), Fixed(_tipRightSum / count, 1), Fixed(_tipUpSum / count, 1));
    }
    // Goes by the worst value because Sample passes MaxFloat as the limit, which leaves the Bad
    // counts of the first-person measures at zero. The grip and the crosshair are reported but
    // cannot fail.
    if (_fpString.Worst > RigLimits::StringLimit)
        text += fmt::format("  FAIL {}: first person string off the fingers ({} cm)\n", _name,
                            Fixed(_fpString.Worst * Cm, 1));
    if (_fpArrow.Worst > RigLimits::ArrowLimit)
        text += fmt::format("  FAIL {}: first person arrow off the aim ({}°)\n", _name, Fixed(_fpArrow.Worst, 1));
    return text;
}

}  // namespace OstrelKethra::Client
