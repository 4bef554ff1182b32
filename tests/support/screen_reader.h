#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/widgets.h"

// Looking at the screen's pixels, as the user does.
namespace photometer::test {

inline constexpr kit::Rect kWholeScreen{0, 0, 639, 479};

// The top left corner of a text in the built-in font, in any colour.
std::optional<kit::Point> findText(const std::string& text, kit::Rect within = kWholeScreen);

// Row by row.
std::vector<unsigned char> pixelsOf(kit::Rect area = kWholeScreen);
int pixelAt(kit::Point at);

// As a BMP file.
void saveScreen(const std::string& path);

}  // namespace photometer::test
