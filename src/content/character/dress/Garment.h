// Clothes, hair and armour shells: a part of the skin, smoothed, lifted off the body and hemmed.
#pragma once

#include "content/character/body/MeshAssembler.h"
#include "content/character/body/Physique.h"

namespace OstrelKethra::Client::CharacterArt {

// Its functions are given points of the reference figure's right side.
struct Garment {
    BodyRegion Region;
    std::function<bool(BodyRegion skin, Vector3 point)> Covers;
    std::function<float(Vector3 point)> Lift;                                        // Metres.
    std::function<Color(Vector3 point)> Dye = [](Vector3) { return Color::White; };  // Linear.
    int Smoothing = 2;
    Slot Material = Slot::Cloth;
    Detail Finest = Detail::Fine;
};

void AppendGarment(MeshData& mesh, const Garment& garment, const BodySurface& surface, const Physique& physique,
                   Detail detail);

}  // namespace OstrelKethra::Client::CharacterArt
