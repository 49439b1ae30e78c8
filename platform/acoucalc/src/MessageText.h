#pragma once

#include <locale>
#include <sstream>
#include <string>

namespace acoucalc_detail {

// A number for a message, in its shortest form, whatever the program's locale.
inline std::string numberText(double v)
{
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
}

} // namespace acoucalc_detail
