#!/usr/bin/env python3
"""Writes the sample mailing lists in examples/ from the shipped tables and a public zip list.

Names and street addresses are made up; every city, state and zip is a real combination that
the shipped tables accept (except the few bad zips put in on purpose). A fixed seed makes the
output the same on every run:

    python3 tools/make_sample_lists.py [ZIPCODE_CSV]

ZIPCODE_CSV is the CivicSpace US ZIP code list (zip, city, state, ...); by default the copy in
../shared/postal-data/civicspace-zipcodes-2004/zipcode.csv beside the project.
"""
import csv
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "tables")
EXAMPLES = os.path.join(ROOT, "examples")
DEFAULT_CSV = os.path.join(ROOT, "..", "shared", "postal-data", "civicspace-zipcodes-2004",
                           "zipcode.csv")

FIRST = ["MARY", "JAMES", "LINDA", "ROBERT", "PATRICIA", "JOHN", "BARBARA", "MICHAEL", "SUSAN",
         "WILLIAM", "DOROTHY", "DAVID", "KAREN", "RICHARD", "NANCY", "JOSEPH", "BETTY", "THOMAS",
         "HELEN", "CHARLES", "SANDRA", "DANIEL", "DONNA", "PAUL", "CAROL", "MARK", "RUTH",
         "GEORGE", "SHARON", "KENNETH", "MICHELLE", "STEVEN", "LAURA", "EDWARD", "SARAH", "BRIAN",
         "ANNA", "RONALD", "GLORIA", "ANTHONY", "ROSA", "KEVIN", "ELENA", "JASON", "GRACE", "OSCAR"]
LAST = ["ALDERMAN", "BRANTLEY", "CASWELL", "DORSETT", "ELLINGTON", "FAIRCLOTH", "GARNER", "HOLLIS",
        "IVERSEN", "JESSUP", "KIMBROUGH", "LANGFORD", "MERRIWEATHER", "NORCROSS", "OGLESBY",
        "PETTIGREW", "QUINLAN", "RUTLEDGE", "SPRAGUE", "TILLMAN", "UPSHAW", "VANCLEVE",
        "WHITLOCK", "YARBROUGH", "ZELLER", "ABERNATHY", "BLEDSOE", "CRENSHAW", "DUNAWAY",
        "EASTLAND", "FENWICK", "GALLOWAY", "HARGROVE", "KILGORE", "LOCKHART", "MCALLISTER",
        "NEWBERRY", "ORTEGA", "PADILLA", "RAMIREZ", "SALAZAR", "TREVINO", "VILLARREAL", "WEBB"]
STREETS = ["OAK", "MAPLE", "CEDAR", "PINE", "ELM", "WILLOW", "PECAN", "MESQUITE", "JUNIPER",
           "LAUREL", "HICKORY", "MAGNOLIA", "SYCAMORE", "BLUEBONNET", "PRAIRIE", "RIVER", "HILL",
           "LAKE", "MEADOW", "CANYON", "RIDGE", "VALLEY", "SPRING", "MILL", "CHURCH", "SCHOOL"]
KINDS = ["ST", "AVE", "DR", "LN", "RD", "BLVD", "CT", "WAY", "TRL", "PL"]


def read_lines(name):
    with open(os.path.join(TABLES, name), "rb") as f:
        return f.read().decode("latin-1").split("\r\n")[:-1]


class Tables:
    """The part of the postal tables a zip check reads."""

    def __init__(self):
        self.three_digit = [int(v) if v else 0 for v in read_lines("tdchrt.dat")]
        self.areas = read_lines("tdlist.dat")
        self.state_chart = [int(v) if v else 0 for v in read_lines("statchrt.dat")]
        self.states = read_lines("statlist.dat")
        self.exceptions = {int(l[:5]): l[6:8] for l in read_lines("statexcp.dat")[1:]}

    def accepts(self, zip_code, city, state):
        prefix = zip_code // 100
        if zip_code < 100 or self.three_digit[prefix] == 0:
            return False
        expected = self.exceptions.get(zip_code, self.states[self.state_chart[prefix]])
        if state != expected:
            return False
        v = self.three_digit[prefix]
        return v > 0 or city == self.areas[-v][:-3]


def load_zips(csv_path, tables):
    """zip -> (city, state) for every zip the tables accept with its own city and state."""
    zips = {}
    with open(csv_path, newline="") as f:
        for row in csv.DictReader(f):
            city, state = row["city"].upper(), row["state"]
            if not row["zip"].isdigit():
                continue
            z = int(row["zip"])
            # Only letters and blanks, as a clean list would carry them.
            if not all(c.isalpha() or c == " " for c in city) or len(city) > 22:
                continue
            if tables.accepts(z, city, state):
                zips[z] = (city, state)
    return zips


def person(rng):
    return "%s %s" % (rng.choice(FIRST), rng.choice(LAST))


def street(rng):
    return "%d %s %s" % (rng.randint(100, 9899), rng.choice(STREETS), rng.choice(KINDS))


def record(rng, zips, z):
    city, state = zips[z]
    return [person(rng), street(rng), city, state, "%05d" % z]


def sample_list(rng, zips):
    records = []

    def add(zip_codes, count):
        for _ in range(count):
            records.append(record(rng, zips, rng.choice(zip_codes)))

    austin = [z for z in zips if z // 100 == 787 and zips[z][0] == "AUSTIN"]
    # One busy zip fills a 5-digit tray (the shipped full-tray threshold is 376 pieces).
    add([78704], 380)
    # The rest of Austin: 5-digit packages, and a 3-digit tray in the mailer's own area.
    for z in (78701, 78703, 78705, 78745, 78751):
        add([z], 12)
    add(austin, 15)
    # Dallas and Houston: enough for a 3-digit tray each, in 5-digit packages and loose pieces.
    dallas = sorted(z for z in zips if 75201 <= z <= 75252 and zips[z][0] == "DALLAS")
    houston = sorted(z for z in zips if 77002 <= z <= 77099 and zips[z][0] == "HOUSTON")
    for z in dallas[:6]:
        add([z], 14)
    add(dallas, 80)
    for z in houston[:5]:
        add([z], 15)
    add(houston, 85)
    # Everywhere else: one or two pieces a zip, for the ADC trays and the mixed tray.
    others = sorted(z for z in zips if z // 100 not in (752, 770, 787))
    add(others, 200)
    rng.shuffle(records)

    # Bad zips: too few digits, no such 3-digit area, a state that does not match its zip.
    bad = [
        [person(rng), street(rng), "AUSTIN", "TX", "7870"],
        [person(rng), street(rng), "HOLTSVILLE", "NY", "00213"],
        [person(rng), street(rng), "AUSTIN", "OK", "78702"],
    ]
    for i, r in enumerate(bad):
        records.insert(100 + 250 * i, r)
    return records


def write(name, lines):
    with open(os.path.join(EXAMPLES, name), "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("ascii"))


def main():
    csv_path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_CSV
    tables = Tables()
    zips = load_zips(csv_path, tables)
    rng = random.Random(1996)

    write("sample-list.txt", ["\t".join(r) for r in sample_list(rng, zips)])

    # A merge file: a header naming the fields, then quoted comma-separated records.
    towns = sorted(z for z in zips if z // 100 in (100, 606, 941, 981))
    merge = ['"name","address","city","state","zip"']
    for _ in range(30):
        r = record(rng, zips, rng.choice(towns))
        merge.append(",".join('"%s"' % f for f in r))
    write("sample-merge.txt", merge)

    # A comma-delimited list with a zip+4 and the city and state in one field.
    comma = []
    for _ in range(25):
        name, addr, city, state, z = record(rng, zips, rng.choice(towns))
        comma.append('"%s","%s","%s, %s",%s-%04d' % (name, addr, city, state, z,
                                                   rng.randint(1, 9999)))
    write("sample-comma.txt", comma)


if __name__ == "__main__":
    main()
