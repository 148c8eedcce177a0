// Formatted output by a pattern, as the statistics lay out their tables:
// "\\" is a text field, a run of "#" a right-aligned number, "#######.##" one
// with decimals; every other character stands as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vardun {

// One value for the next field: a text or a number.
using PatternValue = std::variant<std::string, double>;

// The pattern with its fields filled by the values in order. A text is
// filled with blanks or cut to its field. A number is rounded to the field's
// decimals (to a whole number a half goes to the even neighbour) and
// right-aligned; a number wider than its field is shown in full, the line
// getting longer. A field without a value stays blank.
std::string FormatPattern(std::string_view pattern, std::initializer_list<PatternValue> values);

}  // namespace vardun
