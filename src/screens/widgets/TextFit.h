// Fits text into fixed boxes: the font shrinks step by step to `minScale` of its size, and only then is the text cut
// with an ellipsis. Results are cached, and what these functions return by reference or view holds until the next call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/GuiStyle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::TextFit {

// What ends a text cut short.
inline constexpr std::string_view Ellipsis = "…";

struct Fitted {
    std::string Text;
    int Size = 0;
};

void FitLabel(const Rect& rect, std::string_view text, const GuiStyle& style, bool shadow, float minScale);
// A plain label kept inside its box: a text too long for one line, or of more lines than the box holds, wraps on as
// many lines as the box holds at the size tried, and shrinks towards `minScale` of its size until its lines stand in
// the box; at that size it is cut short. Its line feeds stay.
void BoxedLabel(const Rect& rect, std::string_view text, const GuiStyle& style, float minScale);
// Always shadowed.
void WrappedLabel(const Rect& rect, std::string_view text, const GuiStyle& style, int maxLines, float minScale);
// The name shown on a tile until its icon is rendered: whole words on a few lines, shrunk until they stay on the tile.
void IconStandIn(const Rect& rect, std::string_view name, const GuiStyle& style);
const Fitted& StandInText(const GuiStyle& style, std::string_view name, float width);

const Fitted& FitOneLine(const GuiStyle& style, std::string_view text, float width, float minScale);
// The result has its line feeds put in.
const Fitted& WrapWords(const GuiStyle& style, std::string_view text, float width, int maxLines, float minScale);
// As many lines as stand in the box at the size tried, so that a smaller size may take more lines than a larger one.
const Fitted& WrapInBox(const GuiStyle& style, std::string_view text, float width, float height, float minScale);
// One line that names someone and then says something of them: a name too long for the width is cut short, so that
// what follows it stays whole. `name` is already safe to put into markup; `before` and `after` are markup.
const Fitted& NameFirst(const GuiStyle& style, std::string_view before, std::string_view name, std::string_view after,
                        float width);

// The width on one line at another font size.
float LineW(const GuiStyle& style, std::string_view text, int size);

// The text without its colour tags.
std::string_view ShadowText(std::string_view text);
// The text without its colour and bold tags.
std::string WithoutTags(std::string_view text);

std::string Ellipsize(const GuiStyle& style, std::string_view plain, float width, int size);

// Breaks after spaces and inner hyphens. Nothing when the text does not fit, unless forced to by cutting it.
std::optional<std::string> Break(const GuiStyle& style, std::string_view text, float width, int size, int maxLines,
                                 bool force);

}  // namespace OstrelKethra::Client::TextFit
