// The traying, sacking and packaging instructions: one block per tray or sack with a picture
// of its label, one per package or group inside it.

#include <optional>

#include "common/convert.h"
#include "presort/area_trays.h"
#include "print/labels.h"
#include "print/report_sections.h"

namespace corvant {

namespace {

std::string Pieces(int count) { return IntToStr(count) + (count > 1 ? " pieces" : " piece"); }

void SetSize(Canvas& canvas, int size) { canvas.SetFont(FontDesc{"Arial", size}); }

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

ContainerTexts ContainerText(const std::string& label, MailCode mailCode,
                             const PostalTables& tables) {
  const std::optional<ContainerLevel> level = LevelOfLabel(label);
  const std::string key = label.size() > 3 ? label.substr(3) : std::string();
  const bool automation = IsAutomationLetters(mailCode);
  // A label without a level names its area itself.
  if (!level) return {"A", label, "a", label};
  switch (*level) {
    case ContainerLevel::kMixed:
      return {automation ? "A mixed aadc" : "A mixed adc", "the remaining zips", "a tan MS",
              automation ? "MIXED AADC" : "MIXED ADC"};
    case ContainerLevel::kAdc:
    case ContainerLevel::kAadc: {
      const bool adc = *level == ContainerLevel::kAdc;
      const TextList& list = adc ? tables.AdcList() : tables.AadcList();
      const std::string code = LastWordCode(list[StrToInt(key)]);
      if (adc) return {"An ADC", "ADC " + code, "a pink A", "ALL FOR ADC " + code};
      return {"An AADC", "AADC " + code, "a pink A", "ALL FOR AADC " + code};
    }
    case ContainerLevel::kScheme:
    case ContainerLevel::kThreeDigit: {
      const std::string prefix = label.size() > 3 ? label.substr(3, 3) : std::string();
      return {*level == ContainerLevel::kScheme ? "A 3-digit scheme" : "A 3-digit", prefix,
              "a green 3", "3-DIGIT " + prefix};
    }
    case ContainerLevel::kFiveDigit: {
      const std::string zip = label.size() > 3 ? label.substr(3, 5) : std::string();
      return {"A 5-digit", zip, "a red D", "5-DIGIT " + zip};
    }
    case ContainerLevel::kScf:
      break;
  }
  return {"An SCF", "SCF " + key, "an orange S", "SCF " + key};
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
  const MailCode mailCode = src.sort.mailCode;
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
  const std::string rate = IsMixedRate(r.rate) ? "Mixed" : r.rate;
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
