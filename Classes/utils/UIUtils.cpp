/*
 * Builds a Roman numeral greedily, taking each value as often as it fits: 1994 becomes M, CM, XC,
 * IV.
 */
#include "utils/UIUtils.h"

#include <utility>

std::string UIUtils::getRoman(short number) {
    // Must stay in descending order; the pairs such as 900 prevent fourfold signs.
    static constexpr std::pair<int, const char*> kSymbols[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

    std::string numeral;
    int rest = number;
    for (const auto& [value, symbol] : kSymbols) {
        for (; rest >= value; rest -= value) {
            numeral += symbol;
        }
    }
    return numeral;
}
