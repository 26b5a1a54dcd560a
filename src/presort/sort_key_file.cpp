#include "presort/sort_key_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/progress_picture.h"
#include "presort/area_trays.h"

namespace corvant {

std::string SortKeyFileName(const std::string& programDir, int list) {
  return JoinPath(programDir, "CVSort" + IntToStr(list) + ".txt");
}

std::string EndorsementLine(const PostalTables& tables, MailCode mailCode,
                            const std::string& label) {
  const std::string key = label.size() > 3 ? label.substr(3) : std::string();
  std::string text;
  if (const std::optional<ContainerLevel> level = LevelOfLabel(label)) {
    switch (*level) {
      case ContainerLevel::kFiveDigit:
        text = "5-DIGIT " + key.substr(0, 5);
        break;
      case ContainerLevel::kThreeDigit:
        text = "3-DIGIT " + key.substr(0, 3);
        break;
      case ContainerLevel::kScf:
        text = "SCF " + key.substr(0, 3);
        break;
      case ContainerLevel::kScheme:  // no endorsement of its own
        break;
      case ContainerLevel::kAdc:
        text = "ALL FOR ADC " + LastWordCode(tables.AdcList()[StrToInt(key)]);
        break;
      case ContainerLevel::kAadc:
        text = "ALL FOR AADC " + LastWordCode(tables.AadcList()[StrToInt(key)]);
        break;
      case ContainerLevel::kMixed:
        text = IsAutomationLetters(mailCode) ? "MIXED AADC " : "MIXED ADC ";
        text += key.substr(0, 3);
        break;
    }
  }
  if (text.size() < 20) text.insert(0, 20 - text.size(), '*');
  return text;
}

bool WriteSortKeyFile(PresortContext& ctx, const std::string& programDir) {
  if (SettingText(ctx.settings.prefs, prefs::kOutput) != "t") return true;
  const PieceStore& pieces = ctx.pieces;
  const SortTables& s = ctx.sort;
  ProgressView& view = ctx.ui.Progress();
  ClearProgressPicture(view);
  view.SetSticker("");
  ctx.ui.SetBusyCursor(true);
  ShowDocumentJob(ctx.ui, "Saving", "Sort Order and Endorsements");
  ProgressPacer pacer(ctx.ui, pieces.piecesRead);
  pacer.Start();

  const bool askName = SettingText(ctx.settings.prefs, prefs::kStandard) == "f";
  const bool comma = SettingText(ctx.settings.prefs, prefs::kOutFormat) == "0";
  // Lines are appended straight to the file's text: one file holds up to 16,000 of them.
  const char* const open = comma ? "\"" : "";
  const char* const between = comma ? "\",\"" : "\t";
  const char* const close = comma ? "\"\r\n" : "\r\n";
  const auto appendLine = [&](std::string& out, long long f1, long long f2, long long f3,
                              const std::string& f4) {
    out += open;
    AppendInt(out, f1);
    out += between;
    AppendInt(out, f2);
    out += between;
    AppendInt(out, f3);
    out += between;
    out += f4;
    out += close;
  };
  std::string rejectedLine;
  appendLine(rejectedLine, s.nextOutput, s.nextContainer, s.zipRowCount + 1, "");

  // The pieces of a zip that is split over several rows are handed out to those rows in row
  // order, each row taking as many pieces as it counts: each zip's rows are chained in row
  // order, and a used-up row is unchained.
  std::vector<int> firstRow(kZipLimit, 0);
  std::vector<int> nextRow(static_cast<std::size_t>(s.zipRowCount) + 1, 0);
  std::vector<int> left(static_cast<std::size_t>(s.zipRowCount) + 1, 0);
  for (int r = s.zipRowCount; r >= 1; --r) {
    const int zip = s.zipRows[r].zip;
    if (zip < 0 || zip >= kZipLimit) continue;  // no piece's zip
    nextRow[static_cast<std::size_t>(r)] = firstRow[static_cast<std::size_t>(zip)];
    firstRow[static_cast<std::size_t>(zip)] = r;
    left[static_cast<std::size_t>(r)] = s.zipRows[r].count;
  }
  // Endorsements by container, made when first needed.
  std::vector<std::string> endorsements(s.containers.size());
  std::vector<char> endorsed(s.containers.size(), 0);

  bool allWritten = true;
  int p = 1;
  for (int n = 1; n <= kMaxLists && n <= pieces.currentListNumber; ++n) {
    std::string name = SortKeyFileName(programDir, n);
    if (askName) {
      FileDialogOptions options = SaveDlogOptions();
      options.title = "Select Output File";
      options.fileName = name;
      if (auto chosen = ctx.ui.SaveFileName(options)) name = *chosen;
    }
    std::string content;
    content.reserve(48 * static_cast<std::size_t>(
                             std::max(0, pieces.listEnds[static_cast<std::size_t>(n)] - p + 1)));
    for (; p <= pieces.listEnds[static_cast<std::size_t>(n)]; ++p) {
      pacer.Advance(p);
      const int code = pieces.zips[static_cast<std::size_t>(p)];
      if (code <= 0) {
        content += rejectedLine;
        continue;
      }
      const int zip = code % kZipLimit;
      const int r = firstRow[static_cast<std::size_t>(zip)];
      if (r == 0) throw std::logic_error("piece " + std::to_string(p) + " has no zip row");
      if (--left[static_cast<std::size_t>(r)] == 0) {
        firstRow[static_cast<std::size_t>(zip)] = nextRow[static_cast<std::size_t>(r)];
      }
      const int c = s.zipRows[r].container;
      const Container& container = s.containers.at(static_cast<std::size_t>(c));
      if (!endorsed[static_cast<std::size_t>(c)]) {
        endorsements[static_cast<std::size_t>(c)] =
            EndorsementLine(ctx.tables, s.mailCode, container.label);
        endorsed[static_cast<std::size_t>(c)] = 1;
      }
      appendLine(content, container.output, c, r, endorsements[static_cast<std::size_t>(c)]);
    }
    // The file is replaced whole or not at all; a list whose file fails is passed over, so
    // the next list's file still starts with that list's own first piece.
    try {
      WriteFileAtomic(name, content);
    } catch (const FileError&) {
      allWritten = false;
      ctx.ui.Message(MsgKind::Error, kSortKeyFileFailedMessage, MsgButtons::Cancel);
    }
    if (pieces.listEnds[static_cast<std::size_t>(n)] == pieces.piecesRead) break;
  }
  return allWritten;
}

}  // namespace corvant
