/*
 * Derives the Mailer Location dialog's captions from a five-digit zip. Its first three digits
 * index the SCF chart, whose value picks a line of the SCF list. The BMC chart is then read the
 * same way to pick a line of the DBMC list.
 */
#include "app/mailer_entry.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "common/convert.h"

namespace corvant {

namespace {

std::string WithoutDigits(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c < '0' || c > '9') out += c;
  }
  return out;
}

}  // namespace

EntryCaptions MailerEntryCaptions(const PostalTables& tables, const std::string& zip) {
  EntryCaptions out;
  // Any length other than 5 gives captions left at their defaults.
  if (zip.size() != 5) return out;
  const std::string missing = zip + " does not exist.";
  if (!IsDigits(zip)) {
    out.scf = missing;
    return out;
  }
  // For example, zip 12345 gives p = 123.
  const int p = StrToInt(zip) / 100;
  // A damaged chart or list line reads as no facility rather than stopping the dialog.
  const auto chart = [&](const TextList& list) {
    try {
      return p >= 1 && p <= 999 ? PostalTables::ChartValue(list, p) : 0;
    } catch (const std::exception&) {
      return 0;
    }
  };
  const int v = chart(tables.ScfChart());
  const TextList& scfs = tables.ScfList();
  // Chart values are used by magnitude, so a negative value picks the same line as a positive one.
  // Zero, or an index past the list's end, means no SCF.
  if (v == 0 || std::abs(v) >= scfs.Count()) {
    out.scf = missing;
    return out;
  }
  out.scf = WithoutDigits(scfs[std::abs(v)]) + " SCF";
  out.scfFound = true;
  const int c = chart(tables.BmcChart());
  const TextList& bmcs = tables.DbmcList();
  if (c == 0 || std::abs(c) >= bmcs.Count()) {
    out.bmc = "No dbmc discount for " + zip + ".";
    return out;
  }
  const std::string t = WithoutDigits(bmcs[std::abs(c)]);
  // After the digits are removed, the first four characters are dropped. A text starting with
  // "BMC" gets " BMC"; any other gets " ASF".
  out.bmc =
      (t.size() > 4 ? t.substr(4) : std::string()) + (t.rfind("BMC", 0) == 0 ? " BMC" : " ASF");
  out.bmcFound = true;
  return out;
}

}  // namespace corvant
