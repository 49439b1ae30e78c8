#pragma once
// Reading the user's texts into model values, in the units that SiToImperialConst selects.

#include <string>

// Parses the numbers a user types (the texts NumVal2Str shows, or any decimal number with '.' as
// decimal point, optional sign and exponent, blanks around it) and returns model units. A text that
// is empty, no number, not finite or outside the quantity's range raises UserInputE whose what() is
// a message for the user, for example "\"abc\" is not a number.".
class Str2NumVal {
public:
    Str2NumVal() = default;
    virtual ~Str2NumVal();

    // Metres from metres or feet; |value| up to 100 km.
    static double convStr2Dist(const std::string& text);
    // As convStr2Dist, and a negative value is refused (0 passes).
    static double convStr2PositiveDist(const std::string& text);
    // Degrees, from -3600 to 3600.
    static double convStr2Ang(const std::string& text);
    // Degrees Celsius from Celsius or Fahrenheit, from -100 to 100 degrees Celsius.
    static double convStr2Temp(const std::string& text);
    // Percent, from 0 to 100.
    static double convStr2Humidity(const std::string& text);
    // Kilopascals from kPa or millibar (by SiToImperialConst::kPaUnits), from 10 to 200 kPa.
    static double convStr2Pres(const std::string& text);
    // A whole number within the int range; "3.5" is refused.
    static int convStr2Int(const std::string& text);
    // dB, from -1000 to 1000.
    static double convString2DbValue(const std::string& text);
};
