// The report of a scripted run, and the folder that its pictures and recordings go to.
#pragma once

#include <fmt/format.h>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Report {
public:
    // Creates the folder.
    explicit Report(std::string folder);

    std::string PathOf(std::string_view fileName) const;
    // To the engine's log and to the end of the report file. Throws when the file cannot be written.
    void Write(std::string_view text) const;

private:
    std::string _folder;
};

// A number with that many decimals, as reports print them.
std::string Fixed(double value, int decimals);
// "(x, y, z)", two decimals each.
std::string PointText(Vector3 point);
std::string PointText(Vector2 point);

}  // namespace OstrelKethra::Client
