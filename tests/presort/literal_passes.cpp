/*
 * Reimplements the five-digit, three-digit and scheme passes and the container compaction as plain
 * linear scans over SortTables, so tests can compare the real passes against them. Each pass reads
 * and appends to the shared zipRows, containers and outputs vectors, whose entry 0 is a
 * placeholder, and advances nextContainer and nextOutput in step with them. A row's container is 0
 * while unplaced and -1 once LiteralGroups finds its prefix too small; a container's output stays
 * 0 until a receptacle takes it. The three-digit pass treats every receptacle made before it as
 * five-digit output, so it runs after the five-digit pass.
 */
#include "literal_passes.h"

#include <cstdlib>
#include <string>

#include "common/convert.h"
#include "presort/lookups.h"

namespace corvant {

namespace {

int LastRow(const SortTables& s) { return static_cast<int>(s.zipRows.size()) - 1; }

// The first group line whose key equals text, line 0 included, or -1.
int FindGroup(const SortTables& s, const std::string& key) {
  for (int g = 0; g < static_cast<int>(s.groups.size()); ++g) {
    if (s.groups[g].key == key) return g;
  }
  return -1;
}

// Labels start with a two-letter kind and a space, so the digits begin at offset 3: "5D 01201"
// gives zip "01201" and prefix "012", and "3D 012" gives prefix "012".
std::string Zip5(const std::string& label) { return label.substr(3, 5); }
std::string Prefix3(const std::string& label) { return label.substr(3, 3); }

// Groups the unplaced rows (container 0 or -1) by 3-digit prefix and opens a 3D container for each
// group of at least g0 pieces. Rows of smaller groups are marked -1 so the three-digit pass can
// fold them in. Keys are unpadded, so zip 1302 has key "13", while its label is padded to "3D
// 013".
void LiteralGroups(PresortContext& ctx, int g0) {
  SortTables& s = ctx.sort;
  s.groups.assign(1, AreaGroup{"0", 0, 0});
  for (int r = 1; r <= s.zipRowCount; ++r) {
    if (s.zipRows[r].container > 0) continue;
    const std::string key = IntToStr(s.zipRows[r].zip / 100);
    const int g = FindGroup(s, key);
    if (g >= 0) {
      s.groups[g].count += s.zipRows[r].count;
    } else {
      s.groups.push_back(AreaGroup{key, s.zipRows[r].count, 0});
    }
  }
  for (int g = 1; g < static_cast<int>(s.groups.size()); ++g) {
    if (s.groups[g].count < g0) continue;
    s.containers.push_back(
        Container{s.groups[g].count, "3D " + ZeroPad(StrToInt(s.groups[g].key), 3), 0});
    s.groups[g].container = s.nextContainer;
    s.assignedPieces += s.groups[g].count;
    ++s.nextContainer;
  }
  for (int r = 1; r <= s.zipRowCount; ++r) {
    if (s.zipRows[r].container > 0) continue;
    const int g = FindGroup(s, IntToStr(s.zipRows[r].zip / 100));
    s.zipRows[r].container = s.groups[g].count >= g0 ? s.groups[g].container : -1;
  }
  s.groups[0].key = "";  // the real passes keep an empty placeholder key
}

// Chart values are compared by absolute value because one-prefix SCFs are stored negative. With
// the mailer at 01201, prefix 013 (chart 1) matches, while 014 (chart -2) and 015 (chart 3)
// differ.
bool MailerScfDiffers(const PresortContext& ctx, int prefix) {
  const int head = StrToInt(ctx.settings.mailer[mailer::kZip].substr(0, 3));
  return std::abs(StrToInt(ctx.tables.ScfChart()[head])) !=
         std::abs(StrToInt(ctx.tables.ScfChart()[prefix]));
}

}  // namespace

// Builds one row per distinct zip, a 5D container for each row of at least c0 pieces, and a
// receptacle for each container of at least r0 pieces. m0 is the split size and is read only for
// RNAL and RUL. Containers and outputs are appended, so any entries already present stay ahead of
// them.
void LiteralFiveDigitPass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const std::string code = MailCodeText(s.mailCode);
  const TextList& mt = ctx.settings.mailType;
  int r0 = 0, c0 = 0, m0 = 0;
  if (code == "RNAL") r0 = StrToInt(mt[6]), c0 = 10, m0 = StrToInt(mt[7]);
  if (code == "RUL") r0 = StrToInt(mt[6]), c0 = r0, m0 = StrToInt(mt[7]);
  if (code == "RAL") r0 = 150, c0 = 150;
  if (code == "RNAF" || code == "RAF") r0 = FlatsReceptacleMinimum(ctx.settings), c0 = 10;

  s.zipRows.assign(1, ZipRow{});
  s.zipRowCount = 0;
  for (int i = 1; i <= ctx.pieces.piecesRead; ++i) {
    const int pc = ctx.pieces.zips[i];
    if (pc <= 0) continue;
    const int zip = pc % kZipLimit;
    int found = -1;
    for (int r = 0; r <= LastRow(s); ++r) {
      if (IntToStr(s.zipRows[r].zip) == IntToStr(zip)) {
        found = r;
        break;
      }
    }
    if (found >= 0) {
      ++s.zipRows[found].count;
      continue;
    }
    int at = LastRow(s) + 1;
    for (int r = 1; r <= LastRow(s); ++r) {
      if (s.zipRows[r].zip > zip) {
        at = r;
        break;
      }
    }
    s.zipRows.insert(s.zipRows.begin() + at, ZipRow{zip, 1, 0});
    ++s.zipRowCount;
  }

  s.placedPieces = 0;
  int inserted = 0;
  for (int r = 1; r <= LastRow(s); ++r) {
    const int n = s.zipRows[r].count;
    if (n < c0) continue;
    int k = s.nextContainer;
    s.zipRows[r].container = k;
    const std::string label = "5D " + ZeroPad(s.zipRows[r].zip, 5);
    s.containers.push_back(Container{n, label, 0});
    s.assignedPieces += n;
    // A row above m0 is cut into a row of m0 pieces plus a remainder row inserted right after it,
    // and the cutting repeats on the remainder. Each remainder of at least c0 gets its own
    // container with the same label; a smaller one keeps container 0. Example: 450 pieces with m0
    // 200 and c0 10 become rows of 200, 200 and 50 in three containers.
    if ((code == "RNAL" || code == "RUL") && m0 >= 1) {
      while (s.zipRows[r].count > m0) {
        s.zipRows.insert(s.zipRows.begin() + r + 1,
                         ZipRow{s.zipRows[r].zip, s.zipRows[r].count - m0, 0});
        ++inserted;
        s.zipRows[r].count = m0;
        s.containers[k].count = m0;
        if (s.zipRows[r + 1].count >= c0) {
          s.containers.push_back(Container{s.zipRows[r + 1].count, label, 0});
          s.zipRows[r + 1].container = k + 1;
          ++k;
          ++s.nextContainer;
        }
        ++r;
      }
    }
    ++s.nextContainer;
  }
  // zipRowCount catches up with the inserted rows only here, so the loops above rely on LastRow
  // instead.
  s.zipRowCount += inserted;

  for (int k = 1; k < s.nextContainer; ++k) {
    const int n = s.containers[k].count;
    if (n < r0) continue;
    const int p = StrToInt(Prefix3(s.containers[k].label));
    // A letters container below 150 still gets a receptacle when its whole prefix reaches 150. The
    // prefix total counts all containers of that prefix, plus its unplaced rows if those rows
    // reach c0 together. Otherwise the container is left for the three-digit pass.
    if ((code == "RNAL" || code == "RUL") && n < 150) {
      int sum = 0;
      for (int j = 1; j < s.nextContainer; ++j) {
        if (StrToInt(Prefix3(s.containers[j].label)) == p) sum += s.containers[j].count;
      }
      if (sum < 150) {
        int u = 0;
        for (int r = 1; r <= s.zipRowCount; ++r) {
          if (s.zipRows[r].zip / 100 == p && IntToStr(s.zipRows[r].container) == "0") {
            u += s.zipRows[r].count;
          }
        }
        if (u < c0) u = 0;
        if (sum + u < 150) continue;
      }
    }
    s.containers[k].output = s.nextOutput;
    // A negative 3-digit chart value marks a unique area whose own name is used, so prefix 014
    // gives AMHERST MA. Otherwise the city comes from the pieces of that zip.
    const int v = StrToInt(ctx.tables.ThreeDigitChart()[p]);
    std::string city = v < 0 ? ctx.tables.ThreeDigitList()[-v]
                             : CityOfZip(ctx.pieces, StrToInt(Zip5(s.containers[k].label)));
    if (city.empty()) city = "<<CITY NOT READ>>";
    s.outputs.push_back(
        Receptacle{n, city + " " + Zip5(s.containers[k].label),
                   EntryDiscount(ctx, ReceptacleLevel::kFiveDigit, Prefix3(s.containers[k].label)),
                   code == "RAL" ? "5-Digit" : "3/5-Digit"});
    s.placedPieces += n;
    ++s.nextOutput;
  }
}

// Gives a receptacle to each prefix that reaches a0, or to a smaller prefix inside the mailer's
// SCF. For RNAL and RUL, containers already placed count toward the total but are not moved.
// Example from the cascade mailing with the mailer at 01201: prefix 013 holds 30 + 20 = 50 pieces,
// below 150, but 012 and 013 share SCF 1, so it gets a Basic receptacle of 50.
void LiteralThreeDigitPass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const std::string code = MailCodeText(s.mailCode);
  const bool flats = code == "RNAF" || code == "RAF";
  const int g0 = code == "RUL" ? 1 : 10;
  const int a0 = flats ? FlatsReceptacleMinimum(ctx.settings) : 150;
  const int earlier = s.nextOutput - 1;
  auto eligible = [&](int c) {
    return IntToStr(s.containers[c].output) == "0" ||
           ((code == "RNAL" || code == "RUL") && s.containers[c].output <= earlier);
  };
  LiteralGroups(ctx, g0);

  for (int t = 1; t < s.nextContainer; ++t) {
    if (!eligible(t)) continue;
    const int k = StrToInt(Prefix3(s.containers[t].label));
    int sum = 0;
    for (int j = t; j < s.nextContainer; ++j) {
      if (eligible(j) && StrToInt(Prefix3(s.containers[j].label)) == k) {
        sum += s.containers[j].count;
      }
    }
    if (sum < a0) {
      if (sum <= 0) continue;
      if (MailerScfDiffers(ctx, k)) continue;
    }
    bool marked = false;
    for (int r = 1; r <= s.zipRowCount; ++r) {
      if (s.zipRows[r].container == -1 && s.zipRows[r].zip / 100 == k) {
        sum += s.zipRows[r].count;
        marked = true;
      }
    }
    const std::string rate = sum < a0 ? "Basic" : "3/5-Digit";
    const int o = s.nextOutput;
    int n = 0;
    for (int j = t; j < s.nextContainer; ++j) {
      if (StrToInt(Prefix3(s.containers[j].label)) == k && s.containers[j].output == 0) {
        s.containers[j].output = o;
        n += s.containers[j].count;
      }
    }
    // n is 0 when every container of the prefix already has a receptacle, and the rows marked -1
    // stay marked.
    if (n == 0) continue;
    const std::string dest =
        ctx.tables.ThreeDigitList()[std::abs(StrToInt(ctx.tables.ThreeDigitChart()[k]))] + " " +
        ZeroPad(k, 3);
    // Every -1 row of the prefix goes into one new container, labelled 5D when all of them share
    // one zip and 3D otherwise.
    if (marked) {
      const int made = s.nextContainer;
      int total = 0;
      int zip = -1;
      bool oneZip = true;
      for (int r = 1; r <= s.zipRowCount; ++r) {
        if (s.zipRows[r].container == -1 && s.zipRows[r].zip / 100 == k) {
          s.zipRows[r].container = made;
          total += s.zipRows[r].count;
          if (zip >= 0 && zip != s.zipRows[r].zip) oneZip = false;
          zip = s.zipRows[r].zip;
        }
      }
      s.containers.push_back(
          Container{total, oneZip ? "5D " + ZeroPad(zip, 5) : "3D " + ZeroPad(k, 3), o});
      n += total;
      s.assignedPieces += total;
      ++s.nextContainer;
    }
    s.outputs.push_back(Receptacle{
        n, dest, EntryDiscount(ctx, ReceptacleLevel::kThreeDigit, dest.substr(dest.size() - 3)),
        rate});
    s.placedPieces += n;
    ++s.nextOutput;
  }
}

// Runs LiteralGroups with a minimum of 1, so every leftover prefix gets a 3D container. It then
// pools unplaced containers by scheme key; in the fixture, 015 and 016 both give key 15. A pool of
// 150 or more gets a 3-Digit receptacle, and a smaller pool gets a Basic one only inside the
// mailer's SCF.
void LiteralSchemePass(PresortContext& ctx) {
  SortTables& s = ctx.sort;
  const PostalTables& t = ctx.tables;
  LiteralGroups(ctx, 1);
  auto scheme = [&](int c) { return StrToInt(SchemeKey(t, Prefix3(s.containers[c].label))); };
  for (int u = 1; u < s.nextContainer; ++u) {
    if (IntToStr(s.containers[u].output) != "0") continue;
    const int key = scheme(u);
    int sum = 0;
    for (int o = u; o < s.nextContainer; ++o) {
      if (s.containers[o].output == 0 && scheme(o) == key) sum += s.containers[o].count;
    }
    if (sum < 150) {
      if (sum <= 0) continue;
      if (MailerScfDiffers(ctx, key)) continue;
    }
    for (int o = u; o < s.nextContainer; ++o) {
      if (s.containers[o].output == 0 && scheme(o) == key) s.containers[o].output = s.nextOutput;
    }
    const std::string dest =
        t.SchemeChart()[key] == "0"
            ? t.ThreeDigitList()[std::abs(StrToInt(t.ThreeDigitChart()[key]))] + " " +
                  ZeroPad(key, 3)
            : t.SchemeList()[StrToInt(t.SchemeChart()[key])];
    s.outputs.push_back(Receptacle{sum, dest,
                                   EntryDiscount(ctx, ReceptacleLevel::kScheme, IntToStr(key)),
                                   sum >= 150 ? "3-Digit" : "Basic"});
    s.placedPieces += sum;
    ++s.nextOutput;
  }
}

// Drops containers that no receptacle took and closes the gaps, keeping the order. Rows of a
// dropped container return to 0, and rows of a moved container follow it. Example: outputs 1, 0, 2
// for containers 1 to 3 leave two containers, and the rows of old container 3 now point at 2.
void LiteralDropUnplacedContainers(SortTables& s) {
  if (s.nextContainer <= 1) return;
  s.assignedPieces = s.placedPieces;
  int k = 1;
  for (int j = 1; j < s.nextContainer; ++j) {
    const bool kept = s.containers[j].output > 0;
    if (kept && j > k) s.containers[k] = s.containers[j];
    if (!kept || j > k) {
      int sum = 0;
      for (int r = 1; r <= s.zipRowCount && sum != s.containers[j].count; ++r) {
        if (s.zipRows[r].container != j) continue;
        s.zipRows[r].container = kept ? k : 0;
        sum += s.zipRows[r].count;
      }
    }
    if (kept) ++k;
  }
  s.containers.resize(static_cast<std::size_t>(k));
  s.nextContainer = k;
}

}  // namespace corvant
