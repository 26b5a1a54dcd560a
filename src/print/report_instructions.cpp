// The traying, sacking and packaging instructions: one block per tray or sack with a picture
// of its label, one per package or group inside it.

#include "common/convert.h"
#include "print/labels.h"
#include "print/report_sections.h"

namespace corvant {

namespace {

bool IsAutomationLetters(const std::string& mailCode) {
  return mailCode == "RUL" || mailCode == "RAL";
}

std::string Pieces(int count) { return IntToStr(count) + (count > 1 ? " pieces" : " piece"); }

// The text after the last blank of a line; a line without a blank is its own last word.
std::string LastWord(const std::string& line) {
  const auto blank = line.rfind(' ');
  return blank == std::string::npos ? line : line.substr(blank + 1);
}

void SetSize(Canvas& canvas, int size) { canvas.SetFont(FontSpec{"Arial", size}); }

// Room a receptacle block needs below the test point: its last line stands 178 pt (tray) or
// 109 pt (sack) down, and that line's text needs its own height too.
constexpr double kTrayBlockRoom = 192, kSackBlockRoom = 123;
constexpr double kContainerBlockRoom = 72;

}  // namespace

std::string NounText(ContainerNoun noun) {
  switch (noun) {
    case ContainerNoun::Package:
      return "package";
    case ContainerNoun::Group:
      return "group";
    case ContainerNoun::None:
      break;
  }
  return "none";
}

ContainerTexts ContainerText(const std::string& label, const std::string& mailCode,
                             const PostalTables& tables) {
  const std::string level = label.substr(0, 2);
  const std::string key = label.size() > 3 ? label.substr(3) : std::string();
  const bool automation = IsAutomationLetters(mailCode);
  if (level == "MA") {
    return {automation ? "A mixed aadc" : "A mixed adc", "the remaining zips", "a tan MS",
            automation ? "MIXED AADC" : "MIXED ADC"};
  }
  if (level == "AD" || level == "AA") {
    const TextList& list = level == "AD" ? tables.AdcList() : tables.AadcList();
    const std::string code = LastWord(list[StrToInt(key)]).substr(0, 3);
    if (level == "AD") return {"An ADC", "ADC " + code, "a pink A", "ALL FOR ADC " + code};
    return {"An AADC", "AADC " + code, "a pink A", "ALL FOR AADC " + code};
  }
  if (level == "3S" || level == "3D") {
    const std::string prefix = label.size() > 3 ? label.substr(3, 3) : std::string();
    return {level == "3S" ? "A 3-digit scheme" : "A 3-digit", prefix, "a green 3",
            "3-DIGIT " + prefix};
  }
  if (level == "5D") {
    const std::string zip = label.size() > 3 ? label.substr(3, 5) : std::string();
    return {"A 5-digit", zip, "a red D", "5-DIGIT " + zip};
  }
  if (level == "SC") return {"An SCF", "SCF " + key, "an orange S", "SCF " + key};
  // A level the passes never write: the label itself names the area.
  return {"A", label, "a", label};
}

ContainerNoun PrintReceptacleInstructions(PrintJob& job, const ReportSources& src, int k) {
  Canvas& canvas = job.GetCanvas();
  const LabelSources labelSources{src.sort, src.settings, src.tables};
  const LabelTexts t = LabelText(labelSources, k);
  const bool tray = t.unitWord.find("tray") != std::string::npos;
  if (!job.MakeRoom(canvas.PenPos().y, job.Pt(tray ? kTrayBlockRoom : kSackBlockRoom), "sort")) {
    return ContainerNoun::None;
  }
  const Receptacle& r = src.sort.outputs.at(static_cast<std::size_t>(k));
  const std::string& mailCode = src.sort.mailCode;
  const std::string unit = t.unitWord == " trays" ? "these trays" : "this" + t.unitWord;
  ContainerNoun noun = ContainerNoun::Package;
  if (IsAutomationLetters(mailCode)) {
    const bool direct =
        t.levelWord == "5-digit" || t.levelWord == "3-digit" || t.levelWord == "3-digit scheme";
    noun = direct ? ContainerNoun::None : ContainerNoun::Group;
  }

  int y = canvas.PenPos().y + job.Pt(6);
  SetSize(canvas, 12);
  canvas.TextOut(job.Pt(36), y,
                 "Make" + t.quantityWord + " " + t.levelWord + t.unitWord + " totaling " +
                     Pieces(r.count) + " in " + t.areaText + ".");
  y += job.Pt(20);
  canvas.MoveTo(job.Pt(54), y);
  SetSize(canvas, 10);
  canvas.TextOut(job.Pt(54), y, "Label " + unit + " as:");
  DrawReceptacleLabel(job, labelSources, k, 3);
  y = canvas.PenPos().y;
  const int x = job.Pt(414);
  canvas.TextOut(x, y, "All pieces in " + unit + " are in the");
  canvas.TextOut(x, y + job.Pt(12), "following postage categories:");
  canvas.TextOut(x, y + job.Pt(32), "Entry Discount: " + r.entry);
  const std::string rate = r.rate.rfind("Mixed", 0) == 0 ? "Mixed" : r.rate;
  canvas.TextOut(x, y + job.Pt(46), "Presort Discount: " + rate);
  if (tray) y += job.Pt(15);
  const char* contents = noun == ContainerNoun::None    ? " should contain the following zip codes:"
                         : noun == ContainerNoun::Group ? " should contain the following groups:"
                                                        : " should contain the following packages:";
  canvas.TextOut(job.Pt(54), y + job.Pt(74), unit + contents);
  canvas.MoveTo(job.Pt(36), y + job.Pt(94));
  return noun;
}

void PrintContainerInstructions(PrintJob& job, const ReportSources& src, int c,
                                ContainerNoun noun) {
  Canvas& canvas = job.GetCanvas();
  if (!job.MakeRoom(canvas.PenPos().y, job.Pt(kContainerBlockRoom), "sort")) return;
  if (noun == ContainerNoun::None) return;
  const Container& container = src.sort.containers.at(static_cast<std::size_t>(c));
  const ContainerTexts t = ContainerText(container.label, src.sort.mailCode, src.tables);
  const std::string name = NounText(noun);
  int y = canvas.PenPos().y;
  SetSize(canvas, 12);
  canvas.TextOut(job.Pt(54), y,
                 t.lead + " " + name + " of addresses in " + t.area + ", totaling " +
                     Pieces(container.count) + ".");
  y += job.Pt(18);
  SetSize(canvas, 10);
  canvas.TextOut(job.Pt(72), y,
                 "Label this " + name + " with " + t.sticker + " sticker, or use ******" +
                     t.endorsement + " as the first line of each address.");
  y += job.Pt(12);
  canvas.TextOut(job.Pt(72), y,
                 "This " + name + " should contain pieces for each of the following zip codes:");
  canvas.MoveTo(job.Pt(72), y + job.Pt(20));
}

}  // namespace corvant
