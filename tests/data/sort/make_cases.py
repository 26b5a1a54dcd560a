#!/usr/bin/env python3
"""Writes the end-to-end sort cases: one folder per case with the list files, the settings
that differ from the shipped ones (tables/), the command line (args) and the expected outputs
(expected/). The expected sort tables below were worked out by hand from the presort rules for
the shipped postal lists (mailer AUSTIN TX 78701, entered at the local post office unless a
case says otherwise); this script only writes them out in the file formats."""
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
CRLF = "\r\n"

# The mailing: (zip text, state, count) in list order; 315 records.
MAILING = [("78701", "TX", 80), ("ABC", "TX", 1), ("75001", "TX", 40), ("78610", "TX", 30),
           ("10001", "NY", 5), ("78701", "TX", 80), ("75201", "TX", 45), ("00099", "TX", 1),
           ("76501", "TX", 12), ("78613", "TX", 20), ("78701", "NY", 1)]


def records():
    out, n = [], 0
    for zip_text, state, count in MAILING:
        for _ in range(count):
            n += 1
            out.append(("P%04d" % n, zip_text, state))
    return out


def list_text(fmt, recs):
    if fmt == "tab":
        lines = ["\t".join(r) for r in recs]
    elif fmt == "comma":
        lines = [",".join('"%s"' % f for f in r) for r in recs]
    else:  # merge
        lines = ["name,zip,state"] + [",".join(r) for r in recs]
    return CRLF.join(lines) + CRLF


# Codes the reader gives: rejected zips and the one piece whose state does not match.
def piece_codes(recs):
    codes = []
    for _, zip_text, state in recs:
        if zip_text == "ABC":
            codes.append(-200000)
        elif zip_text == "00099":
            codes.append(-200099)
        elif zip_text == "78701" and state == "NY":
            codes.append(378701)
        else:
            codes.append(int(zip_text))
    return codes


ROWS_NONAUTO = [(10001, 5, 7), (75001, 40, 1), (75201, 45, 2), (76501, 12, 3), (78610, 30, 4),
                (78613, 20, 5), (78701, 161, 6)]
CONTAINERS_NONAUTO = [("5D 75001", 40, 4), ("5D 75201", 45, 4), ("5D 76501", 12, 2),
                      ("5D 78610", 30, 3), ("5D 78613", 20, 3), ("5D 78701", 161, 1),
                      ("5D 10001", 5, 4)]
ROWS_AUTO = [(10001, 5, 4), (75001, 40, 5), (75201, 45, 5), (76501, 12, 2), (78610, 30, 3),
             (78613, 20, 3), (78701, 161, 1)]
CONTAINERS_AUTO = [("5D 78701", 161, 1), ("3D 765", 12, 2), ("3D 786", 50, 3), ("AA 13", 5, 4),
                   ("AA 75", 85, 4)]

SORTS = {
    "RNAL": ("STD LTRS NON-OCR", ROWS_NONAUTO, CONTAINERS_NONAUTO,
             [("AUSTIN TX 78701", 161, "None", "3/5-Digit"), ("AUSTIN TX 765", 12, "None", "Basic"),
              ("AUSTIN TX 786", 50, "None", "Basic"),
              ("%MXD SAN ANTONIO TX 780*WKG", 90, "None", "Basic")]),
    "RNAF": ("STD FLTS", ROWS_NONAUTO, CONTAINERS_NONAUTO,
             [("AUSTIN TX 78701", 161, "None", "3/5-Digit"), ("AUSTIN TX 765", 12, "None", "Basic"),
              ("AUSTIN TX 786", 50, "None", "Basic"),
              ("%MXD SAN ANTONIO TX 780*WKG", 90, "None", "Basic")]),
    # Entered at the mailer's BMC (DALLAS): the 5- and 3-digit sacks lie in it; the mixed sack
    # holds New York pieces, so it earns nothing; its pieces are all in 5-digit packages.
    "RAF": ("STD FLTS BC", ROWS_NONAUTO, CONTAINERS_NONAUTO,
            [("AUSTIN TX 78701", 161, "DBMC", "3/5-Digit"), ("AUSTIN TX 765", 12, "DBMC", "Basic"),
             ("AUSTIN TX 786", 50, "DBMC", "Basic"),
             ("%MXD DALLAS TX 752*WKG", 90, "None", "3/5-Digit")]),
    "RUL": ("STD LTRS UPGR", ROWS_AUTO, CONTAINERS_AUTO,
            [("AUSTIN TX 78701", 161, "None", "3/5-Digit"), ("AUSTIN TX 765", 12, "None", "Basic"),
             ("AUSTIN TX 786", 50, "None", "Basic"),
             ("%MXD SAN ANTONIO TX 780*WKG", 90, "None", "Basic")]),
    "RAL": ("STD LTRS BC", ROWS_AUTO, CONTAINERS_AUTO,
            [("AUSTIN TX 78701", 161, "None", "5-Digit"), ("AUSTIN TX 765", 12, "None", "Basic"),
             ("AUSTIN TX 786**786,789", 50, "None", "Basic"),
             ("%MXD SAN ANTONIO TX 780*WKG", 90, "None", "Basic")]),
}

ENDORSEMENTS = {"AA 13": "ALL FOR AADC 105", "AA 75": "ALL FOR AADC 750"}


def endorsement(label):
    if label in ENDORSEMENTS:
        text = ENDORSEMENTS[label]
    elif label.startswith("5D"):
        text = "5-DIGIT " + label[3:8]
    else:
        text = "3-DIGIT " + label[3:6]
    return "*" * max(0, 20 - len(text)) + text


def cvprint(code, list_ends, codes):
    content, rows, containers, outputs = SORTS[code]
    lines = [str(len(list_ends)), str(len(codes)), str(sum(1 for c in codes if c < 0)), code,
             content, str(len(rows)), str(len(containers) + 1), str(len(outputs) + 1)]
    for dest, count, entry, rate in outputs:
        lines += [dest, str(count), entry, rate]
    for label, count, out in containers:
        lines += [label, str(count), str(out)]
    for zip_, count, container in rows:
        lines += [str(zip_), str(count), str(container)]
    lines += [str(e) for e in list_ends]
    special = []
    g, p = 1, 1
    for c in codes:
        if abs(c) >= 100000:
            special += [str(g), str(p), str(c)]
        if g <= len(list_ends) and list_ends[g - 1] == p:
            g, p = g + 1, 1
        else:
            p += 1
    lines += [str(len(special) // 3)] + special
    return CRLF.join(lines) + CRLF


def sort_keys(code, list_ends, codes, comma):
    _, rows, containers, outputs = SORTS[code]
    left = [count for _, count, _ in rows]
    files, start = [], 0
    for end in list_ends:
        lines = []
        for c in codes[start:end]:
            if c <= 0:
                fields = [str(len(outputs) + 1), str(len(containers) + 1), str(len(rows) + 1), ""]
            else:
                zip_ = c % 100000
                r = next(i for i, row in enumerate(rows) if row[0] == zip_ and left[i] > 0)
                left[r] -= 1
                cont = rows[r][2]
                label, _, out = containers[cont - 1]
                fields = [str(out), str(cont), str(r + 1), endorsement(label)]
            lines.append('"' + '","'.join(fields) + '"' if comma else "\t".join(fields))
        files.append(CRLF.join(lines) + CRLF)
        start = end
    return files


def mailtype(type_, size, line6="151", line7="200"):
    return CRLF.join(["", type_, "0", size, "0", "0", line6, line7]) + CRLF


def prefs(comma):
    return CRLF.join(["", "f", "f", "t", "t", "t", "0" if comma else "1"]) + CRLF


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as f:
        f.write(text)


def sorted_case(name, code, formats, settings, comma, split=None):
    folder = os.path.join(HERE, name)
    shutil.rmtree(folder, ignore_errors=True)
    recs = records()
    parts = [recs] if split is None else [recs[:split], recs[split:]]
    args = []
    for n, (fmt, part) in enumerate(zip(formats, parts), start=1):
        write(os.path.join(folder, "list%d.txt" % n), list_text(fmt, part))
        args.append("list%d.txt" % n)
    write(os.path.join(folder, "args"), "\n".join(args) + "\n")
    for file_name, text in settings.items():
        write(os.path.join(folder, "tables", file_name), text)
    write(os.path.join(folder, "tables", "prefs.dat"), prefs(comma))
    codes = piece_codes(recs)
    ends, total = [], 0
    for part in parts:
        total += len(part)
        ends.append(total)
    write(os.path.join(folder, "expected", "exit"), "0\n")
    write(os.path.join(folder, "expected", "stderr"), "")
    write(os.path.join(folder, "expected", "CVPrint"), cvprint(code, ends, codes))
    for n, text in enumerate(sort_keys(code, ends, codes, comma), start=1):
        write(os.path.join(folder, "expected", "CVSort%d.txt" % n), text)


def refused_case(name, args, files, settings, exit_code, stderr):
    folder = os.path.join(HERE, name)
    shutil.rmtree(folder, ignore_errors=True)
    write(os.path.join(folder, "args"), "\n".join(args) + "\n")
    for file_name, text in files.items():
        write(os.path.join(folder, file_name), text)
    for file_name, text in settings.items():
        write(os.path.join(folder, "tables", file_name), text)
    write(os.path.join(folder, "tables", "prefs.dat"), prefs(True))
    write(os.path.join(folder, "expected", "exit"), "%d\n" % exit_code)
    write(os.path.join(folder, "expected", "stderr"), stderr)


def main():
    sorted_case("rnal_tab", "RNAL", ["tab"], {"mailtype.dat": mailtype("0", "0")}, True)
    sorted_case("rnaf_comma", "RNAF", ["comma"], {"mailtype.dat": mailtype("0", "1")}, True)
    sorted_case("raf_merge", "RAF", ["merge"],
                {"mailtype.dat": mailtype("2", "1"),
                 "mailer.dat": CRLF.join(["", "AUSTIN", "TX", "78701", "2"]) + CRLF}, False)
    sorted_case("rul_tab", "RUL", ["tab"], {"mailtype.dat": mailtype("1", "0")}, False)
    sorted_case("ral_comma", "RAL", ["comma"], {"mailtype.dat": mailtype("2", "0")}, True)
    sorted_case("rnal_two_lists", "RNAL", ["tab", "merge"], {"mailtype.dat": mailtype("0", "0")},
                True, split=150)
    small = "P1\t78701\tTX\r\nP2\t78701\tTX\r\nP3\t78702\tTX\r\n"
    question = ("corvant-cli: information: After removing bad zips (if any), this mailing is "
                "too small for bulk/presort rates. Do you want to sort it anyway?\n")
    refused_case("too_small", ["list1.txt"], {"list1.txt": small},
                 {"mailtype.dat": mailtype("0", "0")}, 3, question)
    refused_case("unreadable_list", ["list1.txt", "list2.txt"],
                 {"list1.txt": small, "list2.txt": "hello world\r\nagain\r\n"},
                 {"mailtype.dat": mailtype("0", "0")}, 1,
                 "corvant-cli: Corvant cannot read this kind of file.\n")
    refused_case("tray_maximum_missing", ["--yes", "list1.txt"], {"list1.txt": small},
                 {"mailtype.dat": mailtype("1", "0", "1", "0")}, 1,
                 question + "corvant-cli: \"Maximum Pieces in a Full Tray\" must be filled in.\n")
    refused_case("mailer_zip_missing", ["--yes", "list1.txt"], {"list1.txt": small},
                 {"mailtype.dat": mailtype("0", "0"),
                  "mailer.dat": CRLF.join(["", "AUSTIN", "TX", "", "0"]) + CRLF}, 1,
                 question + "corvant-cli: Corvant needs the zip code of the mailer's home post "
                 "office (Settings, Mailer Location) before it can sort.\n")


if __name__ == "__main__":
    main()
