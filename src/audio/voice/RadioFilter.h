// Makes voice sound like a handheld radio: thin at both ends, a little overdriven, with a faint hiss. Works in place
// on 16 kHz samples of full scale 1; its state runs on from block to block. Every filter hisses alike.
#pragma once

#include <cstdint>
#include <span>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class RadioFilter {
public:
    static constexpr float HpA = 0.89f;   // One-pole high-pass.
    static constexpr float LpA = 0.55f;   // Each of the two one-pole low-passes.
    static constexpr float Drive = 2.2f;  // Into the soft clipper.
    static constexpr float Hiss = 0.006f;

    void Process(std::span<float> samples);

private:
    float _hpPrevIn = 0.0f;
    float _hpPrevOut = 0.0f;
    float _lp1 = 0.0f;
    float _lp2 = 0.0f;
    std::uint32_t _noise = 22222;
};

}  // namespace OstrelKethra::Client
