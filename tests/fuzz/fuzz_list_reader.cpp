// Reads arbitrary bytes as a mailing list, every step of the reader in turn, and checks what the
// presort and the report rely on: the format is one of the three, the field proposal names
// fields that exist, every line splits into at least the fields asked for, and a list is either
// stored whole and consistent or not at all.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/load_tables.h"
#include "common/file_io.h"
#include "common/testing/scripted_ui.h"
#include "common/text_list.h"
#include "fuzz_require.h"
#include "input/field_identification.h"
#include "input/list_file.h"
#include "input/list_reader.h"
#include "input/piece_store.h"

namespace corvant {
namespace {

struct Fixture {
  Fixture() : state(CORVANT_SOURCE_DIR) {
    state.dataDir = std::string(CORVANT_SOURCE_DIR) + "/tables/";
    ScriptedUi ui;
    Require(LoadTablesAndSettings(state, ui) && ui.messages.empty(), "tables load");
    path = "/dev/shm/corvant-fuzz-list-" + std::to_string(::getpid()) + ".txt";
    bigPath = "/dev/shm/corvant-fuzz-big-" + std::to_string(::getpid()) + ".txt";
  }
  ~Fixture() {
    ::unlink(path.c_str());
    ::unlink(bigPath.c_str());
  }
  AppState state;
  std::string path, bigPath;
};

bool IsListFormat(const std::string& f) {
  return f == kTabDelimited || f == kCommaDelimited || f == kMerge;
}

// A store is consistent when it holds one code and one city text per piece read, counts its
// rejected pieces right and holds only codes the validation can give.
void CheckStore(const PostalTables& tables, const PieceStore& p, int records) {
  Require(p.piecesRead == records, "pieces read = records of the list");
  Require(p.Count() == p.piecesRead, "one code per piece");
  Require(static_cast<int>(p.cityStates.size()) == p.piecesRead + 1, "one city per piece");
  Require(p.listEnds[1] == p.piecesRead, "list end");
  int rejected = 0;
  for (int i = 1; i <= p.Count(); ++i) {
    const int code = p.zips[static_cast<std::size_t>(i)];
    const int problem = ProblemCode(code), zip = ZipOfCode(code);
    if (code < 0) {
      ++rejected;
      Require(problem == 2 || problem == 3 || problem == 4 || problem == 6, "rejection code");
    } else {
      Require(problem == 0 || problem == 3 || problem == 4, "kept piece code");
      Require(zip >= 100 && tables.AreaExists(zip / 100), "kept piece in an existing area");
    }
    Require(p.cityStates[static_cast<std::size_t>(i)].size() <= 25, "city text of 22 + 3");
  }
  Require(rejected == p.piecesRejected, "rejected count");
}

}  // namespace
}  // namespace corvant

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvant;
  static Fixture fx;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteFileAtomic(fx.path, bytes);
  const TextList lines = TextList::FromText(bytes);  // the same line rules as the reader's

  // The reader splits lines as a text list does, also where a line end straddles the end of
  // one block of the file and the start of the next: the input repeated past one block.
  std::string big;
  if (size > 0) {
    while (big.size() < 70000) big += bytes;
    WriteFileAtomic(fx.bigPath, big);
    const TextList bigLines = TextList::FromText(big);
    ListFileReader reader(fx.bigPath);
    std::string line;
    int n = 0;
    while (reader.ReadLine(line)) {
      Require(n < bigLines.Count() && line == bigLines[n], "reader line = text list line");
      ++n;
    }
    Require(n == bigLines.Count(), "reader line count = text list line count");
  }

  const std::string format = DetectListFormat(fx.path);
  Require(format.empty() || IsListFormat(format), "known format");
  Require(format == ListFormatOfLine(lines.Empty() ? std::string() : lines[0]),
          "format of the first line");

  int fieldCount = 0;
  if (!format.empty()) {
    ScriptedUi ui;
    fieldCount = CountListFields(ui, fx.path, format);
    Require(fieldCount >= 0, "field count");
    Require((fieldCount == 0) == (ui.messages.size() == 1), "a refused count is told");
  }

  // Every line splits into at least the fields asked for; a tab line comes back whole.
  const std::string splitFormat = format.empty() ? std::string(kCommaDelimited) : format;
  std::vector<std::string> fields;
  for (const std::string& line : lines.Lines()) {
    for (int maxIndex : {0, fieldCount, 3}) {
      SplitListLine(splitFormat, maxIndex, line, fields);
      Require(fields.size() >= static_cast<std::size_t>(maxIndex) + 1, "split size");
      std::size_t total = 0;
      for (const auto& f : fields) total += f.size();
      Require(total <= line.size(), "fields come from the line");
      if (splitFormat == kTabDelimited && maxIndex + 1 >= LineFieldCount(splitFormat, line)) {
        std::string joined;
        for (int i = 0; i < LineFieldCount(splitFormat, line); ++i) {
          if (i > 0) joined += '\t';
          joined += fields[static_cast<std::size_t>(i)];
        }
        Require(joined == line, "tab fields rejoin to the line");
      }
    }
  }

  if (fieldCount > 0) {
    ListFields proposal = IdentifyFields(fx.state.tables.StateList(), format, fx.path, fieldCount);
    // A merge header is split one field further than the count (a quoted name followed by
    // more text before its comma counts once but splits twice), so a header name may propose
    // field fieldCount; the field dialog shows that as "not found".
    for (int f :
         {proposal.zipField, proposal.cityField, proposal.stateField, proposal.cityStateField}) {
      Require(f >= -1 && f <= fieldCount, "proposed field exists");
    }
  }

  // The whole load: either every record becomes a piece, or the store is untouched.
  const int records = lines.Count() - (format == kMerge ? 1 : 0);
  PieceStore pieces;
  pieces.currentListNumber = 1;
  ScriptedUi ui;
  ui.openAnswers.push_back(fx.path);
  ui.dialogAnswers.push_back(PressOk());  // take the proposal; without a zip field that refuses
  ListInput in{fx.state.tables, fx.state.settings, pieces, ui};
  const std::string name = LoadMailingList(in, "sort");
  if (name.empty()) {
    Require(pieces.Count() == 0 && pieces.piecesRead == 0 && pieces.piecesRejected == 0 &&
                pieces.listEnds[1] == 0 && pieces.currentListNumber == 0,
            "a refused list stores nothing");
  } else {
    Require(fieldCount > 0 && records > 0, "only a countable list is read");
    CheckStore(fx.state.tables, pieces, records);
  }

  // Reading with field numbers the user could have chosen, also ones beyond the fields.
  if (fieldCount > 0 && records > 0) {
    ListFields chosen;
    chosen.zipField = static_cast<int>(size % static_cast<std::size_t>(fieldCount + 1));
    chosen.cityField = size % 3 == 0 ? -1 : chosen.zipField + 1;
    chosen.stateField = size % 5 == 0 ? -1 : 0;
    chosen.cityStateField = size % 7 == 0 ? fieldCount : -1;
    PieceStore direct;
    direct.currentListNumber = 1;
    direct.piecesRead = records;
    ScriptedUi directUi;
    ListInput din{fx.state.tables, fx.state.settings, direct, directUi};
    ReadListRecords(din, fx.path, format, records, chosen);
    CheckStore(fx.state.tables, direct, records);
  }
  return 0;
}
