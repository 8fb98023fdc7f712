// The measures that all building pieces are modelled to, in metres.
#pragma once

namespace OstrelKethra::Client::Models {

inline constexpr float CellSize = 3.0f;
inline constexpr float HalfCell = 1.5f;
inline constexpr float WallHeight = 2.98f;
inline constexpr float WallThickness = 0.2f;
inline constexpr float TriRadius = 1.7320508f;   // From the centre of a triangular piece to a corner.
inline constexpr float TriApothem = 0.8660254f;  // From its centre to the middle of a side.

}  // namespace OstrelKethra::Client::Models
