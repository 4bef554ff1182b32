#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/widgets.h"

// A field that shows one page of rows, with a highlight that follows the pointer and the cursor keys.
namespace photometer::common {

struct RowList {
    const kit::Window* field;
    std::vector<std::string> rows{};
    int ShadowRow = -1;  // the highlighted one, or none
    kit::Point pointerWas{};
};

// Rows are cut at the field's edge. None is drawn highlighted.
void DispleyNames(RowList& list, std::vector<std::string> rows);
void HighlightRow(RowList& list, int row);
// For the dialog loop's hook.
void followFocus(RowList& list, kit::KeyCode code);
std::optional<int> highlightedRow(const RowList& list);

}  // namespace photometer::common
