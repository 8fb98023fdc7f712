// Keeps the labels of one row of exhibits from running into each other: where a label would overlap one placed
// before it along the row, it is raised above that one, a whole label's height at a time, until it stands clear.
#pragma once

#include <span>
#include <vector>

namespace OstrelKethra::Client {

// A label's box as it faces along the row's depth, in metres.
struct LabelSpan {
    float X = 0.0f, Z = 0.0f;  // The label's foot.
    float Bottom = 0.0f, Top = 0.0f;
    float HalfWidth = 0.0f;
};

// How far each label must rise, in metres, in the order given. Labels are placed from the west along each row.
std::vector<float> StaggerLabels(std::span<const LabelSpan> labels);

}  // namespace OstrelKethra::Client
