/*
 * Holds the looks as one table of constants. Meshes and library entries are built in the order of
 * its rows.
 */
#include "content/character/Looks.h"

namespace OstrelKethra::Client::CharacterArt {

// The array is static, so the span and references into it stay valid, and worker threads can read
// it at the same time. Rows that end after the face get Shorts and no twist bones. Signs matter: a
// flesh of -0.011 makes the trunk's radius 11 mm smaller, and a recession of -0.004 brings the
// hairline 4 mm lower than 0 would.
std::span<const Look> Looks() {
    // clang-format off
    static constexpr Look All[]{
        //       height flesh    muscle skin      hair      iris      cloth     length  recede  stubble jaw   nose width, length  lips  cheeks eyes
        {"Own1", 1.78f, -0.002f, 0.8f,  0xBC9178, 0x3E2E20, 0x4F6B7A, 0x8A7B55, 0.013f, 0,      0.12f, {0,     0,     0,     0,     0,     0}},
        {"Own2", 1.78f, -0.002f, 1.35f, 0xA57960, 0x4A433C, 0x55634A, 0x535A36, 0.007f, 0.014f, 0.75f, {0.6f,  0.2f,  0.6f,  -0.5f, -0.7f, -0.5f}},
        {"Own3", 1.78f, 0,       1.25f, 0x5C3F30, 0x141110, 0x2A1A10, 0x6B6C6E, 0.005f, 0,      0.2f,  {0.2f,  1,     -0.6f, 1,     0.3f,  0.2f}},
        {"Own4", 1.78f, 0.004f,  0.6f,  0xB69272, 0x161415, 0x2E1E14, 0x232C48, 0.016f, -0.004f, 0,    {0.4f,  0.4f,  -1,    0.2f,  1,     -1}},
        {"Own5", 1.78f, 0.002f,  1,     0x916A4E, 0x1E1814, 0x3A2616, 0x5B4029, 0.012f, 0.003f, 0.85f, {0.5f,  0.3f,  0.8f,  0.3f,  0,     0}},
        {"Own6", 1.78f, -0.011f, 0.9f,  0xB79581, 0x6B5436, 0x5C6E72, 0x1E1E20, 0.009f, 0.01f,  0.3f,  {-0.9f, -0.5f, 0.9f,  -0.4f, -1,    0.3f}},
        {"Slim", 1.78f, -0.005f, 0.5f,  0xB68B73, 0x33261C, 0x4A3A24, 0x3C4654, 0.015f, 0,      0.1f,  {-0.4f, -0.2f, 0,     0,     0,     0.2f},
         Outfit::ShirtAndTrousers, true},
        {"Swat", 1.82f, 0.005f,  0.6f,  0xBA8C72, 0x26201A, 0x46525A, 0x3A424C, 0.004f, 0,      0.4f,  {0.9f,  0.3f,  0,     0,     0.3f,  -0.4f},
         Outfit::Uniform},
    };
    // clang-format on
    return All;
}

}  // namespace OstrelKethra::Client::CharacterArt
