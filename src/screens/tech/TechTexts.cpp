/*
 * Composes the tech tree's rich-text strings from the tree and the player's blueprints, and finds
 * the nodes that a node leads to. Nothing is cached here, so each call builds its result anew.
 * Every colour tag is closed before a function returns, which lets callers append more text.
 */
#include "screens/tech/TechTexts.h"

#include <fmt/format.h>

#include "shared/core/Blueprints.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Client::TechTexts {

// An open node gets one word and no price. Otherwise scrap equal to the cost already counts as
// enough: 75 against a price of 75 shows green, 74 red.
void AppendTechState(std::string& text, const TechNode& node, const Blueprints& known, int scrap) {
    if (known.Unlocked(node)) {
        text += "<color=#9fd08a>Открыто</color>";
        return;
    }
    text += scrap < node.Cost ? "<color=#ff9a8a>" : "<color=#9fd08a>";
    text += fmt::format("Цена: {} обломков (у вас {})</color>", node.Cost, scrap);
    const TechNode* parent = TechTree::Get(node.Parent);
    if (!parent) return;
    text += known.Unlocked(*parent) ? "\n<color=#9fd08a>" : "\n<color=#ffb070>";
    text += "Требует: " + std::string(parent->Name());
    // The workbench is named only when the parent is on another tier, where the player has to look
    // on a different page.
    if (parent->Tier != node.Tier) text += " (верстак " + TechTree::TierName(parent->Tier) + ")";
    text += "</color>";
}

std::string TechPageHelp(int tier, const Blueprints& known) {
    std::string text =
        "<color=#c8ccd0>Нажмите на узел, чтобы увидеть, что он даёт и сколько стоит. Узел открывается, когда открыт "
        "тот, что ведёт к нему.</color>\n\n";
    const TechNode* root = TechTree::RootOf(tier);
    const TechNode* parent = root ? TechTree::Get(root->Parent) : nullptr;
    // A tier whose root has no parent, or that has no root, skips the paragraph on the branch.
    if (parent) {
        if (known.Unlocked(*root)) {
            text += "<color=#a8e090>Ветка открыта</color>";
        } else {
            text += fmt::format(
                "<color=#ffb070>Ветка закрыта: откройте «{}» (верстак {}), затем корень за {} обломков</color>",
                parent->Name(), TechTree::TierName(parent->Tier), root->Cost);
        }
        text += "\n\n";
    }
    text +=
        "<color=#8c9298>Обломки — из бочек и ящиков, переработчика, рудных жил и разборки снаряжения. Предмет на руках "
        "можно изучить дешевле во вкладке «Изучение».</color>";
    return text;
}

// Ids without a node are passed over. The second pass is needed because a root names its parent
// through Parent, and it takes roots only, so ordinary children are not listed twice. The pointers
// refer to the tree's own nodes.
std::vector<const TechNode*> NextOf(const TechNode& node) {
    std::vector<const TechNode*> next;
    for (const int child : node.Children) {
        if (const TechNode* found = TechTree::Get(child)) next.push_back(found);
    }
    for (const TechNode& other : TechTree::All()) {
        if (other.Kind == TechKind::Root && other.Parent == node.Id) next.push_back(&other);
    }
    return next;
}

// The argument is not read and the text speaks of doors, so a piece of another sort would need its
// own case here.
std::string_view PieceNote(StructureKind /*piece*/) {
    return "Меню строительства → «Двери». Без этого узла её нельзя ни поставить, ни получить улучшением двери "
           "молотком.";
}

}  // namespace OstrelKethra::Client::TechTexts
