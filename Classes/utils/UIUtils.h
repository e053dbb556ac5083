#pragma once

#include <string>

// Small conversions for labels.
class UIUtils {
public:
    // Empty for zero and below.
    static std::string getRoman(short number);
};
