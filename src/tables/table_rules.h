#pragma once

#include <string>
#include <string_view>

#include "tables/postal_tables.h"

namespace corvant {

// The form the readers of a label list rely on, checked line by line: by check-tables, by the
// table loading, by the label editor before it records a label and by the update import before
// it replaces a list. An empty line is an unused label and passes.

// What is wrong with one line of a label list (the state exceptions included), or "" when the
// line has the form its readers expect.
std::string LabelFormProblem(PostalTable list, std::string_view text);
// The form a line of the list must have, for a message that shows it.
const char* ExpectedLabelForm(PostalTable list);
// The label lists that a chart's numbers index (two for the BMC chart).
std::vector<PostalTable> ListsOfChart(PostalTable chart);

}  // namespace corvant
