#pragma once

#include <functional>
#include <string>
#include <vector>

#include "presort/passes.h"

namespace corvant {

// Helpers shared by the area passes (ADC, AADC, mixed).

// The first three characters of the last blank-separated word of a label line (the whole line
// when it has no blank): the 3-digit code of an ADC or AADC.
std::string LastWordCode(const std::string& line);

// The label of a group of rows that share what they can: "5D " + zip when all share one zip,
// else "3D " + prefix when all share one prefix, else fallback.
std::string CommonRowsLabel(const SortTables& sort, const std::vector<int>& rows,
                            const std::string& fallback);

// Gathers the unplaced zip rows into area groups (areaOfRow gives a row's ADC or AADC; 0 or
// below: none), makes a container labelled level + " " + area for every group of at least
// minimum pieces, and puts every unplaced row into its group's container, or "0". onRow is
// called with each row number while the groups are counted (the progress steps).
void PackAreaGroups(SortTables& sort, ContainerLevel level, int minimum,
                    const std::function<int(int row)>& areaOfRow,
                    const std::function<void(int row)>& onRow);

// The zip rows of container k in row order.
std::vector<int> RowsOfContainer(const SortTables& sort, int k);

// Fills tray o from the unplaced containers c, c+1, ... whose area (areaOf) is area, adding
// whole containers up to M and splitting the one that would overflow a tray still below R.
// Returns the tray's fill. Precondition: the area holds more than M pieces from c on.
int FillTrayWithSplit(SortTables& sort, int c, int o, int area, int R, int M,
                      const std::function<int(int container)>& areaOf);

}  // namespace corvant
