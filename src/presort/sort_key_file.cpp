#include "presort/sort_key_file.h"

#include <unordered_map>
#include <vector>

#include "common/convert.h"
#include "common/file_io.h"
#include "common/progress_picture.h"
#include "presort/area_trays.h"

namespace corvant {

std::string SortKeyFileName(const std::string& programDir, int list) {
  return JoinPath(programDir, "CVSort" + IntToStr(list) + ".txt");
}

std::string EndorsementLine(const PostalTables& tables, const std::string& mailCode,
                            const std::string& label) {
  const std::string level = label.substr(0, 2);
  const std::string key = label.size() > 3 ? label.substr(3) : std::string();
  std::string text;
  if (level == "5D") {
    text = "5-DIGIT " + key.substr(0, 5);
  } else if (level == "3D") {
    text = "3-DIGIT " + key.substr(0, 3);
  } else if (level == "SC") {
    text = "SCF " + key.substr(0, 3);
  } else if (level == "AD") {
    text = "ALL FOR ADC " + LastWordCode(tables.AdcList()[StrToInt(key)]);
  } else if (level == "AA") {
    text = "ALL FOR AADC " + LastWordCode(tables.AadcList()[StrToInt(key)]);
  } else if (level == "MA") {
    text = mailCode == "RUL" || mailCode == "RAL" ? "MIXED AADC " : "MIXED ADC ";
    text += key.substr(0, 3);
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
  const auto line = [&](const std::string& f1, const std::string& f2, const std::string& f3,
                        const std::string& f4) {
    return comma ? "\"" + f1 + "\",\"" + f2 + "\",\"" + f3 + "\",\"" + f4 + "\"\r\n"
                 : f1 + "\t" + f2 + "\t" + f3 + "\t" + f4 + "\r\n";
  };
  const std::string rejectedLine =
      line(IntToStr(s.nextOutput), IntToStr(s.nextContainer), IntToStr(s.zipRowCount + 1), "");

  // The pieces of a zip that is split over several rows are handed out to those rows in row
  // order, each row taking as many pieces as it counts.
  std::unordered_map<int, std::vector<int>> rowsOfZip;
  std::vector<int> left(static_cast<std::size_t>(s.zipRowCount) + 1, 0);
  for (int r = s.zipRowCount; r >= 1; --r) {
    rowsOfZip[s.zipRows[r].zip].push_back(r);  // reversed: the next row is at the back
    left[static_cast<std::size_t>(r)] = s.zipRows[r].count;
  }
  std::unordered_map<std::string, std::string> endorsements;

  bool allWritten = true;
  int p = 1;
  for (int n = 1; n <= kMaxLists && n <= pieces.currentListNumber; ++n) {
    std::string name = SortKeyFileName(programDir, n);
    if (askName) {
      FileDialogOptions options;
      options.title = "Select Output File";
      options.fileName = name;
      if (auto chosen = ctx.ui.SaveFileName(options)) name = *chosen;
    }
    std::string content;
    for (; p <= pieces.listEnds[static_cast<std::size_t>(n)]; ++p) {
      pacer.Advance(p);
      const int code = pieces.zips[static_cast<std::size_t>(p)];
      if (code <= 0) {
        content += rejectedLine;
        continue;
      }
      const int zip = code % 100000;
      auto it = rowsOfZip.find(zip);
      if (it == rowsOfZip.end() || it->second.empty()) {
        throw std::logic_error("piece " + std::to_string(p) + " has no zip row");
      }
      const int r = it->second.back();
      if (--left[static_cast<std::size_t>(r)] == 0) it->second.pop_back();
      const int c = s.zipRows[r].container;
      const Container& container = s.containers[static_cast<std::size_t>(c)];
      auto [e, added] = endorsements.try_emplace(container.label);
      if (added) e->second = EndorsementLine(ctx.tables, s.mailCode, container.label);
      content += line(IntToStr(container.output), IntToStr(c), IntToStr(r), e->second);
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
