// The text that the bank renderer prints: distances, spreads and levels, with each figure beside its target.
#pragma once

#include <string>

// Renders and measures the whole bank.
std::string BankReport();
