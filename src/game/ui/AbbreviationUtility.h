#pragma once

#include <map>
#include <string>

namespace nestwild::ui {

// Money as the interface writes it (12.5k, 3.0m) and reads it back. Price labels
// are compared with the coin count by reading their text, so both directions must
// agree in every device culture: what AbbreviateNumber writes, UnabbreviateNumber
// reads as the value shown.
class AbbreviationUtility {
public:
    AbbreviationUtility() = delete;

    // |number| below 1000 in its default short text (250, 12.5); otherwise the
    // quotient by the largest threshold reached with one decimal, half away from
    // zero, and the suffix (1.5k, -2.5k, 999999 as 1000.0k). Device culture.
    static std::string AbbreviateNumber(float number);

    // "1.5k" and "1,5k" are 1500, "250" is 250, in any device culture; a text
    // that en-US cannot read (an Arabic decimal separator) is read in the device
    // culture. A text that is not a number (an empty label, a
    // placeholder) reads as 0, without a log line: labels are read whenever a
    // pop-up opens.
    static float UnabbreviateNumber(const std::string& number);

private:
    // The first length - trimCount characters, with every "," turned into ".".
    static std::string TrimString(const std::string& String, int trimCount);

    // Sorted by threshold; walked from the largest down.
    static const std::map<int, std::string> abbreviations;
};

} // namespace nestwild::ui
