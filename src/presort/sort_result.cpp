#include "presort/sort_result.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/text_list.h"
#include "presort/run_reset.h"

namespace corvant {

namespace {

constexpr int kAnyInt = 2147483647;

// Reads the saved result line by line; a missing line or a bad number ends the reading with a
// message that names the file and the line.
class ResultReader {
 public:
  struct Damaged {
    std::string message;
  };

  ResultReader(const std::string& path, TextList lines) : path_(path), lines_(std::move(lines)) {}

  std::string Text() {
    ++line_;
    if (line_ > lines_.Count()) {
      throw Damaged{"The saved sort result " + path_ + " ends early: line " + IntToStr(line_) +
                    " is missing."};
    }
    return lines_[line_ - 1];
  }

  int Number(long long low, long long high) {
    const std::string text = Text();
    long long value = 0;
    try {
      value = StrToInt64(text);
    } catch (const ConversionError&) {
      throw Damaged{"Line " + IntToStr(line_) + " of the saved sort result " + path_ +
                    " is not a number: \"" + text + "\"."};
    }
    if (value < low || value > high) {
      throw Damaged{"Line " + IntToStr(line_) + " of the saved sort result " + path_ + " holds " +
                    text + ", which is out of range."};
    }
    return static_cast<int>(value);
  }

  // The code of a rejected or questionable piece: 100000 or more, with its sign.
  int SpecialCode() {
    const int code = Number(-kAnyInt, kAnyInt);
    if (code > -kZipLimit && code < kZipLimit) {
      throw Damaged{"Line " + IntToStr(line_) + " of the saved sort result " + path_ + " holds " +
                    IntToStr(code) + ", which is out of range."};
    }
    return code;
  }

  // Everything was read: no line may follow, and the last one must have its line end (a file
  // cut inside its last number would read as a shorter number).
  void AtEnd(const std::string& content) {
    if (line_ < lines_.Count()) {
      throw Damaged{"The saved sort result " + path_ + " goes on past its end: line " +
                    IntToStr(line_ + 1) + " should not be there."};
    }
    if (!content.empty() && content.back() != '\n' && content.back() != '\r') {
      throw Damaged{"The saved sort result " + path_ + " ends early: line " + IntToStr(line_) +
                    " has no line end."};
    }
  }

  // The mail code of text, read from line.
  MailCode Code(const std::string& text, int line) const {
    const std::optional<MailCode> code = MailCodeFromText(text);
    if (!code) {
      throw Damaged{"Line " + IntToStr(line) + " of the saved sort result " + path_ +
                    " is not a mail code: \"" + text + "\"."};
    }
    return *code;
  }

  int LineNumber() const { return line_; }

 private:
  std::string path_;
  TextList lines_;
  int line_ = 0;
};

}  // namespace

void SaveSortResult(const PieceStore& pieces, const SortTables& sort,
                    const std::string& programDir) {
  // The file is built as one text and written whole; a mailing of 16,000 zips makes some
  // 50,000 lines, too many to make each its own string first.
  std::string out;
  out.reserve(256 + 48 * static_cast<std::size_t>(sort.nextOutput + sort.nextContainer) +
              24 * static_cast<std::size_t>(sort.zipRowCount));
  const auto num = [&](long long v) {
    AppendInt(out, v);
    out += "\r\n";
  };
  const auto text = [&](const std::string& t) {
    out += t;
    out += "\r\n";
  };
  num(pieces.currentListNumber);
  num(pieces.piecesRead);
  num(pieces.piecesRejected);
  text(MailCodeText(sort.mailCode));
  text(sort.contentLine);
  num(sort.zipRowCount);
  num(sort.nextContainer);
  num(sort.nextOutput);
  for (int i = 1; i < sort.nextOutput; ++i) {
    const Receptacle& o = sort.outputs[static_cast<std::size_t>(i)];
    text(o.destination);
    num(o.count);
    text(o.entry);
    text(o.rate);
  }
  for (int c = 1; c < sort.nextContainer; ++c) {
    const Container& k = sort.containers[static_cast<std::size_t>(c)];
    text(k.label);
    num(k.count);
    num(k.output);
  }
  for (int r = 1; r <= sort.zipRowCount; ++r) {
    const ZipRow& row = sort.zipRows[static_cast<std::size_t>(r)];
    num(row.zip);
    num(row.count);
    num(row.container);
  }
  for (int k = 1; k <= pieces.currentListNumber; ++k) num(pieces.listEnds[k]);

  // Rejected and questionable pieces by group and position. The reader adds up the saved
  // ListEnds values of the groups before a piece's group and its position, so writer and
  // reader agree on every line for any number of lists.
  std::string special;
  int specials = 0;
  int g = 1, p = 1;
  for (int i = 1; i <= pieces.piecesRead; ++i) {
    const int code = pieces.zips[static_cast<std::size_t>(i)];
    if (std::abs(code) >= kZipLimit) {
      ++specials;
      for (long long v :
           {static_cast<long long>(g), static_cast<long long>(p), static_cast<long long>(code)}) {
        AppendInt(special, v);
        special += "\r\n";
      }
    }
    if (g <= kMaxLists && pieces.listEnds[static_cast<std::size_t>(g)] == p) {
      ++g;
      p = 1;
    } else {
      ++p;
    }
  }
  num(specials);
  out += special;
  WriteFileAtomic(JoinPath(programDir, kSortResultFile), out);
}

bool LoadSortResult(Ui& ui, SortResultMode mode, const std::string& programDir, PieceStore& pieces,
                    SortTables& sort) {
  const std::string path = JoinPath(programDir, kSortResultFile);
  if (!FileExists(path)) {
    ui.Message(MsgKind::Error, kNoSortResultMessage, MsgButtons::Cancel);
    return false;
  }
  ui.SetBusyCursor(true);
  try {
    const std::string content = ReadWholeFile(path);
    ResultReader in(path, TextList::FromText(content));
    pieces.currentListNumber = in.Number(0, kMaxLists);
    pieces.piecesRead = in.Number(0, kMaxPieces);
    pieces.piecesRejected = in.Number(0, pieces.piecesRead);
    // The mail code is judged once the whole file has been read: a file that ends early or
    // holds a bad number is told so first.
    const std::string mailCode = in.Text();
    const int mailCodeLine = in.LineNumber();
    sort.contentLine = in.Text();
    sort.zipRowCount = in.Number(0, kAnyInt);
    sort.nextContainer = in.Number(1, kAnyInt);
    sort.nextOutput = in.Number(1, kAnyInt);
    pieces.zips.assign(static_cast<std::size_t>(pieces.piecesRead) + 1, 0);
    // A count of pieces can be no more than the pieces read.
    const int maxCount = pieces.piecesRead;

    for (int i = 1; i < sort.nextOutput; ++i) {
      Receptacle o;
      o.destination = in.Text();
      o.count = in.Number(0, maxCount);
      o.entry = in.Text();
      o.rate = in.Text();
      sort.outputs.push_back(o);
    }
    // The labels need only the header and the receptacles, but the rest is read and checked
    // all the same: a file damaged anywhere prints nothing.
    const bool complete = mode == SortResultMode::Complete;
    for (int c = 1; c < sort.nextContainer; ++c) {
      Container k;
      k.label = in.Text();
      k.count = in.Number(0, maxCount);
      k.output = in.Number(-kAnyInt, kAnyInt);
      if (complete) sort.containers.push_back(k);
    }
    for (int r = 1; r <= sort.zipRowCount; ++r) {
      ZipRow row;
      row.zip = in.Number(-kAnyInt, kAnyInt);
      row.count = in.Number(0, maxCount);
      row.container = in.Number(-kAnyInt, kAnyInt);
      if (complete) sort.zipRows.push_back(row);
    }
    std::array<int, kMaxLists + 1> listEnds{};
    for (int k = 1; k <= pieces.currentListNumber; ++k) {
      listEnds[static_cast<std::size_t>(k)] = in.Number(0, kMaxPieces);
    }
    const int specials = in.Number(0, pieces.piecesRead);
    for (int n = 0; n < specials; ++n) {
      const int g = in.Number(1, pieces.currentListNumber);
      const int p = in.Number(1, kMaxPieces);
      long long line = p;
      for (int k = 1; k < g; ++k) line += listEnds[static_cast<std::size_t>(k)];
      if (line > pieces.piecesRead) {
        throw ResultReader::Damaged{"Line " + IntToStr(in.LineNumber()) +
                                    " of the saved sort result " + path +
                                    " places a piece beyond the last piece."};
      }
      const int code = in.SpecialCode();
      if (complete) pieces.zips[static_cast<std::size_t>(line)] = code;
    }
    in.AtEnd(content);
    if (complete) pieces.listEnds = listEnds;
    sort.mailCode = in.Code(mailCode, mailCodeLine);
  } catch (const ResultReader::Damaged& damaged) {
    ResetRun(pieces, sort, RunReset::Everything);
    ui.SetBusyCursor(false);
    ui.Message(MsgKind::Error, damaged.message, MsgButtons::Cancel);
    return false;
  } catch (...) {
    ResetRun(pieces, sort, RunReset::Everything);
    ui.SetBusyCursor(false);
    throw;
  }
  ui.SetBusyCursor(false);
  return true;
}

}  // namespace corvant
