// The hashes and the value noise that the terrain, the ground cover and the nodes are made from.
#pragma once

#include <cstdint>

#include "base/Math.h"

namespace OstrelKethra::Shared::ValueNoise {

// A value in 0..1 for a lattice point; `key` selects the pattern.
constexpr float LatticeHash(int32_t x, int32_t z, uint32_t key) {
    uint32_t bits = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + key;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    return static_cast<float>(static_cast<int32_t>((bits & 0xFFFFFFu) ^ (bits >> 16))) / 16777215.0f;
}

// A well-mixed value in [0, 1) for a pair of ids.
constexpr float PairHash(int32_t first, int32_t second, uint32_t key) {
    uint32_t bits = (static_cast<uint32_t>(first) * 0x9E3779B1u) ^ (static_cast<uint32_t>(second) * 0x85EBCA77u) ^ key;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return static_cast<float>((bits & 0xFFFFFFu) ^ (bits >> 15)) / 16777216.0f;
}

// The smoothstep curve, unclamped.
constexpr float Fade(float share) {
    return (share * share) * (3.0f - (share + share));
}

inline float Sample(float x, float z, uint32_t key) {
    const int32_t cellX = FloorToInt(x);
    const int32_t cellZ = FloorToInt(z);
    const int32_t nextX = WrapAdd(cellX, 1);
    const int32_t nextZ = WrapAdd(cellZ, 1);
    const float east = Fade(x - static_cast<float>(cellX));
    const float north = Fade(z - static_cast<float>(cellZ));
    const float southWest = LatticeHash(cellX, cellZ, key);
    const float southEast = LatticeHash(nextX, cellZ, key);
    const float northWest = LatticeHash(cellX, nextZ, key);
    const float northEast = LatticeHash(nextX, nextZ, key);
    const float twist = northEast + ((southWest - southEast) - northWest);
    return ((southWest + east * (southEast - southWest)) + north * (northWest - southWest)) + (twist * east) * north;
}

// The weighted mean of noise(x, z, octave) over octaves of doubling detail and halving weight.
template <class Noise>
float Fbm(float x, float z, int octaves, Noise noise) {
    constexpr float Lacunarity = 2.03f;
    float sum = 0.0f;
    float totalWeight = 0.0f;
    float weight = 0.5f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(x, z, octave);
        totalWeight += weight;
        x *= Lacunarity;
        z *= Lacunarity;
        weight *= 0.5f;
    }
    return sum / totalWeight;
}

}  // namespace OstrelKethra::Shared::ValueNoise
