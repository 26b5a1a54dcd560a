#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/text_list.h"

namespace corvant {

// One thing wrong in the data directory. line is the zero-based line number the program uses
// (line p of a chart is prefix p), or kWholeFile when the problem is the file itself.
struct TableProblem {
  std::string file;
  int line;
  std::string what;
  bool operator==(const TableProblem&) const = default;
};
inline constexpr int kWholeFile = -1;

// "file:line: what", or "file: what" for a whole-file problem.
std::string ProblemText(const TableProblem& problem);

// The files of a data directory as read; a file that could not be read has no entry and its
// reason in `unreadable`.
struct DataFiles {
  std::map<std::string, TextList> lists;
  std::map<std::string, std::string> unreadable;
  std::string stampProblem;  // empty when stampbw.bmp is there and is a BMP picture
};

inline constexpr const char* kStampFile = "stampbw.bmp";

// Reads the 23 files of the data directory as the program reads them.
DataFiles ReadDataFiles(const std::string& dataDir);

// Checks what the program takes on trust when it reads its tables and settings: each file is
// present, every chart has 1000 lines of label numbers and each number has its label, the codes
// the presort reads out of the label texts are where it looks for them, and every setting has the
// form its reader converts. Problems come in file loading order, then line order.
std::vector<TableProblem> CheckDataFiles(const DataFiles& files);
std::vector<TableProblem> CheckDataDirectory(const std::string& dataDir);
// The checks of the postal lists alone (charts and label lines), on tables in memory; loaded
// says which tables were read (empty: all), the others are passed over.
class PostalTables;
std::vector<TableProblem> CheckPostalTables(const PostalTables& tables,
                                            const std::vector<bool>& loaded = {});
// What is wrong with the bytes of a BMP picture, or "".
std::string BitmapProblem(const std::string& bytes);

}  // namespace corvant
