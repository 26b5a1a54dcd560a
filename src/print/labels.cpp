/*
 * Builds and draws the tray and sack labels of a sort. LabelText reads one receptacle's
 * destination text and works out its level from the marker characters and the text's shape. From
 * that level it derives the words, the content code, the city and code lines, the barcode digits
 * and the origin line. DrawReceptacleLabel lays those texts out in a box at one of three left
 * edges, with an Interleaved 2 of 5 barcode and, for automation mail, a mark of slanted bars.
 * PrintLabels walks receptacles 1 to nextOutput - 1, two labels to a row, and moves the pen itself
 * between labels.
 */
#include "print/labels.h"

#include <cstdlib>

#include "common/convert.h"

namespace corvant {

namespace {

// Content identifier numbers by level (rows) and mail category (columns).
constexpr const char* kContentCodes[5][5] = {
    //  RNAL    RUL    RAL    RNAF   RAF
    {"036", "424", "423", "300", "325"},  // mixed
    {"035", "415", "519", "300", "324"},  // ADC or AADC
    {"034", "414", "515", "300", "324"},  // 3-digit
    {"428", "428", "428", "428", "428"},  // 3-digit scheme
    {"033", "413", "511", "300", "324"},  // 5-digit
};

// Picks the row of kContentCodes for a level. ADC and AADC share row 1, and 5-digit or any
// unlisted value falls through to row 4.
int ContentRow(ReceptacleLevel level) {
  switch (level) {
    case ReceptacleLevel::kMixed:
      return 0;
    case ReceptacleLevel::kAdc:
    case ReceptacleLevel::kAadc:
      return 1;
    case ReceptacleLevel::kThreeDigit:
      return 2;
    case ReceptacleLevel::kScheme:
      return 3;
    case ReceptacleLevel::kFiveDigit:
      break;
  }
  return 4;
}

// Picks the column of kContentCodes for a mail code. RNAL or any unlisted value falls through to
// column 0.
int ContentColumn(MailCode code) {
  switch (code) {
    case MailCode::kRnal:
      break;
    case MailCode::kRul:
      return 1;
    case MailCode::kRal:
      return 2;
    case MailCode::kRnaf:
      return 3;
    case MailCode::kRaf:
      return 4;
  }
  return 0;
}

// The character n places from the end (1 is the last), or 0 when the text is shorter.
char FromEnd(const std::string& s, std::size_t n) { return s.size() >= n ? s[s.size() - n] : 0; }

// Returns the whole text when it has n or fewer characters, so short destinations come back
// unchanged; for example "ATLANTA GA 303" with n = 3 gives "303".
std::string LastChars(const std::string& s, std::size_t n) {
  return s.size() > n ? s.substr(s.size() - n) : s;
}

// Narrow and wide element patterns of the digits 0 to 9.
constexpr const char* kItfPatterns[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                          "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

// DrawBarcode encodes digits in pairs, one digit as bars and the next as spaces, so only a
// nonempty, even-length run of 0 to 9 passes; "12345" fails on its odd length.
bool IsBarcodeText(const std::string& digits) {
  if (digits.empty() || digits.size() % 2 != 0) return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Local entry, or a zip under five characters, gives "city state zip". SCF entry gives the SCF
// list line found through the chart at the zip's first three digits. Other entries give the DBMC
// list line without its first four characters, or an empty text when that line is four characters
// or shorter.
std::string OriginLine(const LabelSources& src) {
  const SettingsList& mailer = src.settings.mailer;
  const std::string& zip = SettingText(mailer, mailer::kZip);
  const MailerEntry entry = MailerEntryOf(src.settings);
  if (zip.size() >= 5 && entry != MailerEntry::kLocal) {
    const int prefix = StrToInt(zip.substr(0, 3));
    if (entry == MailerEntry::kScf) {
      // Chart values may be negative; only their size indexes the list.
      const int scf = std::abs(PostalTables::ChartValue(src.tables.ScfChart(), prefix));
      return src.tables.ScfList()[scf];
    }
    const int bmc = std::abs(PostalTables::ChartValue(src.tables.BmcChart(), prefix));
    const std::string& line = src.tables.DbmcList()[bmc];
    return line.size() > 4 ? line.substr(4) : std::string();
  }
  // A zip too short to look up (the mailer dialog asks for five digits) gets the plain line.
  return SettingText(mailer, mailer::kCity) + " " + SettingText(mailer, mailer::kState) + " " + zip;
}

// The font name comes from the settings, and the size from the label line passed in, so each text
// block can have its own size.
void UseLabelFont(Canvas& canvas, const LabelSources& src, int sizeLine) {
  canvas.SetFont(FontDesc{SettingText(src.settings.fonts, fonts::kFontName),
                          LabelFontSize(src.settings, sizeLine)});
}

// Starts the text its measured width to the left of right, so code and third lines end on one edge
// whatever their length.
void TextRightAligned(Canvas& canvas, int right, int y, const std::string& text) {
  canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

}  // namespace

// Destination markers: a leading '%' means mixed and a leading '$' means ADC or AADC. Otherwise a
// blank fourth from the end means 3-digit (list line, blank, three digits), a "**" means a scheme,
// and anything else is 5-digit.
LabelTexts LabelText(const LabelSources& src, int k) {
  const SortTables& sort = src.sort;
  // Using at() throws std::out_of_range for a k past the outputs instead of reading beyond them.
  const Receptacle& r = sort.outputs.at(static_cast<std::size_t>(k));
  const bool sacks = IsFlats(sort.mailCode);
  LabelTexts t;
  t.unitWord = sacks ? " sack" : " tray";
  t.quantityWord = " a";
  // Only trays are graded by count: above the tray maximum needs full and overflow trays, and
  // below the full-tray threshold is less than full; sacks keep " a".
  if (!sacks) {
    const int n = r.count;
    if (n > TrayMaximum(src.settings)) {
      t.quantityWord = " full and overflow";
      t.unitWord = " trays";
    } else if (n < FullTrayThreshold(src.settings)) {
      t.quantityWord = " a less than full";
    } else {
      t.quantityWord = " a full";
    }
  }

  std::string d = r.destination;
  const bool aadc = IsAutomationLetters(sort.mailCode);
  ReceptacleLevel level;
  // The marker is erased so that the code and city parsing below sees only the rest of the line.
  if (!d.empty() && d[0] == '%') {
    level = ReceptacleLevel::kMixed;
    t.levelWord = aadc ? "mixed aadc" : "mixed adc";
    t.areaText = "the remaining zip codes";
    d.erase(0, 1);
  } else if (!d.empty() && d[0] == '$') {
    level = aadc ? ReceptacleLevel::kAadc : ReceptacleLevel::kAdc;
    // The area word is the last blank-separated word before any '*'. For example, "$NORTH METRO*x"
    // gives b "$NORTH METRO" and the word "METRO"; "$MACON" has no blank and gives "MACON".
    const std::string b = d.substr(0, d.find('*'));
    const auto blank = b.rfind(' ');
    // A line without a blank has no last word; the whole line stands for it.
    const std::string word = blank == std::string::npos ? b.substr(1) : b.substr(blank + 1);
    d.erase(0, 1);
    t.levelWord = aadc ? "AADC" : "ADC";
    t.areaText = t.levelWord + " " + word;
  } else if (FromEnd(d, 4) == ' ') {
    level = ReceptacleLevel::kThreeDigit;
    t.levelWord = "3-digit";
    t.areaText = LastChars(d, 3);
  } else if (const auto stars = d.find("**"); stars != std::string::npos) {
    level = ReceptacleLevel::kScheme;
    t.levelWord = "3-digit scheme";
    t.areaText = d.substr(stars >= 3 ? stars - 3 : 0, stars >= 3 ? 3 : stars);
  } else {
    level = ReceptacleLevel::kFiveDigit;
    t.levelWord = "5-digit";
    t.areaText = LastChars(d, 5);
  }
  t.contentCode = kContentCodes[ContentRow(level)][ContentColumn(sort.mailCode)];
  // Because trays always get one of the three graded words above, a bare " a" is left only on
  // sacks, so only ADC or AADC sack labels read " an".
  const bool areaTray = level == ReceptacleLevel::kAdc || level == ReceptacleLevel::kAadc;
  if (areaTray && t.quantityWord == " a") {
    t.quantityWord = " an";
  }

  // Code and city come from the text before any '*'. For example, "DALLAS TX 752" has a blank
  // fourth from the end, so the code is "752", cityLength is 10 and the city is "DALLAS TX"
  // without the separating blank.
  const std::string b = d.substr(0, d.find('*'));
  t.codeText = LastChars(b, FromEnd(b, 4) == ' ' ? 3 : 5);
  const std::size_t cityLength = b.size() - t.codeText.size();
  t.cityText = b.substr(0, cityLength > 0 ? cityLength - 1 : 0);

  // A 3-digit code is padded with "00" to five digits, then the content code follows, and trays
  // add "01" for RAL or "07" otherwise. So "752" on an RNAL 3-digit tray gives "7520003407": ten
  // digits, even as DrawBarcode needs.
  t.barcodeDigits = t.codeText + (t.codeText.size() == 3 ? "00" : "") + t.contentCode;
  if (!sacks) t.barcodeDigits += sort.mailCode == MailCode::kRal ? "01" : "07";

  // The second part of the split destination extends the content line, and the third part becomes
  // the label's third line.
  const LabelParts parts = SplitLabelText(d);
  t.contentText = sort.contentLine;
  if (!parts.part2.empty()) t.contentText += " " + parts.part2;
  t.thirdLine = parts.part3;
  t.originLine = OriginLine(src);
  return t;
}

// Sums the same elements DrawBarcode draws: every digit pattern has exactly two wide elements.
// With Pt(1) = 4 and Pt(3) = 12, ten digits give 16 + 5 × (48 + 24) + 12 + 8 = 396 pixels.
int BarcodeWidth(const PrintJob& job, int digitCount) {
  const int narrow = job.Pt(1), wide = job.Pt(3);
  // Start (four narrow), each pair of digits (four wide and six narrow), stop (wide, two narrow).
  return 4 * narrow + (digitCount / 2) * (4 * wide + 6 * narrow) + wide + 2 * narrow;
}

// Steps x across the elements: a bar fills a rectangle 52 pt tall and a space only advances x. In
// each digit pair, the first digit's pattern sets the widths of five bars and the second's the
// five spaces between them.
void DrawBarcode(PrintJob& job, const std::string& digits, int x, int y) {
  // A text that is not an even run of digits cannot be encoded; its label keeps the text only.
  if (!IsBarcodeText(digits)) return;
  Canvas& canvas = job.GetCanvas();
  const int narrow = job.Pt(1), wide = job.Pt(3), height = job.Pt(52);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(kBlack);
  auto element = [&](bool isWide, bool isBar) {
    const int w = isWide ? wide : narrow;
    if (isBar) canvas.FillRect(x, y, x + w, y + height);
    x += w;
  };
  element(false, true);
  element(false, false);
  element(false, true);
  element(false, false);
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    // Subtracting '0' gives 0 to 9 here, because IsBarcodeText turned away any other character.
    const char* bars = kItfPatterns[digits[i] - '0'];
    const char* spaces = kItfPatterns[digits[i + 1] - '0'];
    for (int e = 0; e < 5; ++e) {
      element(bars[e] == 'W', true);
      element(spaces[e] == 'W', false);
    }
  }
  element(true, true);
  element(false, false);
  element(false, true);
  // The brush goes back to white so that later fills on this canvas are not black.
  canvas.SetBrushColor(kWhite);
}

// Each parallelogram is 12 pt wide, leans 12 pt to the right over its 23 pt height and starts 24
// pt after the one before, leaving 12 pt gaps.
void DrawAutomationMark(PrintJob& job, int x, int y) {
  Canvas& canvas = job.GetCanvas();
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(kBlack);
  for (int i = 0; i < 4; ++i) {
    canvas.Polygon({{x + job.Pt(24 * i), y},
                    {x + job.Pt(24 * i + 12), y - job.Pt(23)},
                    {x + job.Pt(24 * i + 24), y - job.Pt(23)},
                    {x + job.Pt(24 * i + 12), y}});
  }
  canvas.SetBrushColor(kWhite);
}

void DrawReceptacleLabel(PrintJob& job, const LabelSources& src, int k, int place) {
  Canvas& canvas = job.GetCanvas();
  const LabelTexts t = LabelText(src, k);
  const bool sacks = IsFlats(src.sort.mailCode);
  // Pt takes the fractional point value of place 3 as well as the whole ones.
  const int x0 = job.Pt(place == 1 ? 54 : place == 2 ? 306 : 155.52);
  // The label's top is taken from the pen, so the caller must move the pen there first.
  const int y0 = canvas.PenPos().y;
  auto X = [&](double pt) { return x0 + job.Pt(pt); };
  auto Y = [&](double pt) { return y0 + job.Pt(pt); };
  // The tray box is 238.5 × 140.94 pt and the sack box 238.5 × 69.12 pt; every position below is
  // an offset from its top-left corner.
  canvas.Rectangle(x0, y0, X(238.5), Y(sacks ? 69.12 : 140.94));
  if (!sacks) {
    UseLabelFont(canvas, src, fonts::kTrayLeft);
    canvas.TextOut(X(15.48), Y(7), t.cityText);
    canvas.TextOut(X(15.48), Y(22), t.contentText);
    UseLabelFont(canvas, src, fonts::kTrayRight);
    TextRightAligned(canvas, X(234), Y(7), t.codeText);
    if (!t.thirdLine.empty()) TextRightAligned(canvas, X(234), Y(28), t.thirdLine);
    DrawBarcode(job, t.barcodeDigits, X(15.48), Y(52));
    if (IsAutomation(src.sort.mailCode)) {
      DrawAutomationMark(job, X(132.48), Y(104));
    }
    UseLabelFont(canvas, src, fonts::kTrayBottom);
    canvas.TextOut(X(28.8), Y(114), t.barcodeDigits);
    // Centres the origin line on 162 pt from the label's left edge.
    canvas.TextOut(X(162) - canvas.TextWidth(t.originLine) / 2, Y(114), t.originLine);
  } else {
    DrawBarcode(job, t.barcodeDigits, X(12.24), Y(10));
    UseLabelFont(canvas, src, fonts::kSackLeft);
    canvas.TextOut(X(105.84), Y(9), t.cityText);
    canvas.TextOut(X(105.84), Y(22), t.contentText);
    canvas.TextOut(X(105.84), Y(49), t.originLine);
    UseLabelFont(canvas, src, fonts::kSackRight);
    TextRightAligned(canvas, X(233.28), Y(9), t.codeText);
    if (!t.thirdLine.empty()) TextRightAligned(canvas, X(233.28), Y(27), t.thirdLine);
  }
  // Resetting the font and pen leaves a known state whichever branch ran.
  canvas.SetFont(FontDesc{"Arial", 10});
  canvas.MoveTo(x0, Y(sacks ? 9 : 63));
}

// The two fixed notes print once at the top, and labels start at 126 pt.
void PrintLabels(PrintJob& job, const LabelSources& src) {
  const SortTables& sort = src.sort;
  const bool sacks = IsFlats(sort.mailCode);
  job.mailCode = sort.mailCode;
  PrintJobKind kind{sacks ? "Corvant Sack Labels" : "Corvant Tray Labels", 0, true, false};
  job.Run(kind, [&] {
    Canvas& canvas = job.GetCanvas();
    job.PageHeader("sacks");
    FontDesc font = canvas.Font();
    font.sizePt = 10;
    canvas.SetFont(font);
    canvas.TextOut(job.Pt(54), job.Pt(72),
                   sacks ? "Sack labels must be on white or manila paper of at least 70 pound "
                           "weight."
                         : "Tray labels must be on white or manila paper, between 80 and 100 "
                           "pound weight.");
    canvas.TextOut(job.Pt(54), job.Pt(90),
                   "Tray and sack labels are not required to have barcodes until July 1, "
                   "1997.");
    canvas.MoveTo(job.Pt(54), job.Pt(126));
    int place = 1;
    // The row heights of 90 and 162 pt exceed the box heights, leaving a gap between rows.
    const int rowHeight = job.Pt(sacks ? 90 : 162);
    const int fullTray = sacks ? 0 : FullTrayThreshold(src.settings);
    for (int k = 1; k < sort.nextOutput && !job.Stopped(); ++k) {
      const int count = sort.outputs.at(static_cast<std::size_t>(k)).count;
      // n counts the pieces covered so far. A sack gets one label, and a tray gets one label for
      // each started full tray: with count 500 and threshold 150, n runs 0, 150, 300, 450, giving
      // four labels. A count of 0 prints none.
      for (int n = 0; n < count && !job.Stopped();) {
        // A cancelled or finished job ends here without drawing on the page it is leaving.
        if (!job.MakeRoom(canvas.PenPos().y, rowHeight, "sacks")) break;
        const Point start = canvas.PenPos();
        DrawReceptacleLabel(job, src, k, place);
        canvas.MoveTo(start.x, start.y);
        int y = start.y;
        // Places alternate 1, 2, 1, ...; the pen drops one row height only after the right-hand
        // label, and its x does not matter because DrawReceptacleLabel takes x from place.
        if (place == 2) {
          y += rowHeight;
          place = 1;
        } else {
          place = 2;
        }
        canvas.MoveTo(start.x, y);
        // A full-tray threshold below 1 would never finish a tray; one label is enough then.
        n = sacks || fullTray < 1 ? count : n + fullTray;
      }
    }
  });
}

}  // namespace corvant
