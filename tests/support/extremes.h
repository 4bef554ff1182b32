#pragma once

#include <string>

#include "support/night.h"

namespace photometer::test {

// What a numeric field can be given that no number type likes.
inline const std::string kExtremes[] = {"1e308", "1e-320", "-0", "2147483648", std::string(127, '9')};

inline void expectOnlyFiniteNumbers(const std::string& path) {
    EXPECT_THAT(contentsOf(path), testing::Not(testing::ContainsRegex("nan|inf"))) << path;
}

}  // namespace photometer::test
