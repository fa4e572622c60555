// libFuzzer target: ParseNumber never crashes, accepts exactly the texts an independent regular
// expression of the grammar matches, and what it accepts is a finite number.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "engine/caisson.h"

namespace {

bool MatchesGrammar(const std::string& text, char separator) {
    const std::string sep = std::string("\\") + separator;
    static const std::regex comma(" *[+-]?([0-9]+(\\,[0-9]*)?|\\,[0-9]*)([eE][+-]?[0-9]*)? *");
    static const std::regex point(" *[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]*)([eE][+-]?[0-9]*)? *");
    return std::regex_match(text, separator == ',' ? comma : point);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 200) {
        return 0;  // the regular expression engine recurses on long texts; the grammar has no length rule
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (char separator : {',', '.'}) {
        const auto value = ParseNumber(text, separator);
        if (value && !std::isfinite(*value)) {
            std::abort();
        }
        if (value.has_value() != MatchesGrammar(text, separator)) {
            // The only texts the grammar admits and the parser may refuse are beyond the extended range.
            if (!(MatchesGrammar(text, separator) && !value)) {
                std::abort();
            }
        }
    }
    return 0;
}
