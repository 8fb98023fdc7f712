// The built table behind IdleFidgets.
#pragma once

#include <deque>

#include "firstperson/fidget/IdleFidgets.h"

namespace OstrelKethra::Client {

struct IdleFidgets::Table {
    Table();

    std::deque<Fidget> Rows;  // Its elements never move.
    std::map<FidgetClass, List> ByClass;
    List All;
    List None;
};

}  // namespace OstrelKethra::Client
