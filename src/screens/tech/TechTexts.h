// The tech tree's words: a node's state lines, the nodes it leads to, the note on building nodes and the help of a
// tier's summary. The card and the tooltip both use them.
#pragma once

#include <string>
#include <vector>

#include "settings/Namespaces.h"
#include "shared/core/TechNode.h"

namespace OstrelKethra::Shared {
class Blueprints;
}

namespace OstrelKethra::Client::TechTexts {

// The price and, when it has a parent, what it requires.
void AppendTechState(std::string& text, const TechNode& node, const Blueprints& known, int scrap);
std::string TechPageHelp(int tier, const Blueprints& known);
// Its children on the page, then the roots of higher tiers that hang on it.
std::vector<const TechNode*> NextOf(const TechNode& node);
std::string_view PieceNote(StructureKind piece);

}  // namespace OstrelKethra::Client::TechTexts
