#!/usr/bin/env python3
"""Writes the sample mailing lists in examples/ from the shipped tables and a public zip list.

Names and street addresses are made up; every city, state and zip is a real combination that
the shipped tables accept (except the bad zips put in on purpose). Fixed seeds, one a list, make
the output the same on every run:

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


def spread(rng, zips, prefixes, count, records, make=None):
    """count records, each in a zip drawn from the zips of these 3-digit prefixes."""
    pool = sorted(z for z in zips if z // 100 in prefixes)
    for _ in range(count):
        records.append((make or record)(rng, zips, rng.choice(pool)))


def scattered(zips, avoid):
    """Zips outside Texas and the mailer's neighbours, for the pieces that end in mixed trays."""
    return sorted(z for z in zips if not 750 <= z // 100 <= 799 and z // 100 not in avoid)


def letters_every_level(rng, zips):
    """Letters that reach every tray level of each letters mail type with the shipped tray size
    (500, full at 376) and the shipped mailer in Austin 78701.

    - 78704: 380 pieces, a full 5-digit tray (automation: 150 or more).
    - The rest of Austin (787), the mailer's own SCF: a 3-digit tray (automation letters: a
      one-area "3-digit" tray of the scheme pass).
    - Dallas 752 (160 pieces) and 753 (30): a 3-digit tray of 752; for automation letters the
      scheme 752-753 of 190 pieces.
    - The Fort Worth ADC (760-769 without 765, which is in the mailer's SCF), about 45 pieces an
      area: no 3-digit tray, but 405 pieces for one ADC tray, or one AADC tray.
    - 200 pieces across the rest of the country: the mixed tray.
    """
    records = []
    for _ in range(380):
        records.append(record(rng, zips, 78704))
    austin = sorted(z for z in zips if z // 100 == 787 and z != 78704)
    for z in (78701, 78703, 78745):
        for _ in range(15):
            records.append(record(rng, zips, z))
    for _ in range(45):
        records.append(record(rng, zips, rng.choice(austin)))
    spread(rng, zips, [752], 160, records)
    spread(rng, zips, [753], 30, records)
    for prefix in (760, 761, 762, 763, 764, 766, 767, 768, 769):
        spread(rng, zips, [prefix], 45, records)
    others = scattered(zips, ())
    for _ in range(200):
        records.append(record(rng, zips, rng.choice(others)))
    rng.shuffle(records)
    return records


def city_state_record(rng, zips, z):
    """Name, address, "CITY, ST" in one field and a ZIP+4."""
    name, addr, city, state, _ = record(rng, zips, z)
    return [name, addr, "%s, %s" % (city, state), "%05d-%04d" % (z, rng.randint(1, 9999))]


def flats_sacks(rng, zips):
    """Flats in 125-piece sacks (no piece weight given), one sack of each level:

    - 78745: 130 pieces, a 5-digit sack;
    - Houston 770: 140 pieces, a 3-digit sack;
    - the rest of Austin (787), 40 pieces: a 3-digit sack of the mailer's own SCF;
    - the Lubbock ADC (790-797): 30 pieces in each of four areas and a few in the others, an
      ADC sack (automation flats: part of it at the 3/5-digit rate);
    - 100 pieces across the rest of the country: the mixed sack.
    """
    records = []
    for _ in range(130):
        records.append(city_state_record(rng, zips, 78745))
    spread(rng, zips, [770], 140, records, city_state_record)
    austin = sorted(z for z in zips if z // 100 == 787 and z != 78745)
    for _ in range(40):
        records.append(city_state_record(rng, zips, rng.choice(austin)))
    for prefix in (790, 793, 795, 797):
        spread(rng, zips, [prefix], 30, records, city_state_record)
    for prefix in (791, 792, 794, 796):
        spread(rng, zips, [prefix], 6, records, city_state_record)
    others = scattered(zips, ())
    for _ in range(100):
        records.append(city_state_record(rng, zips, rng.choice(others)))
    rng.shuffle(records)
    return records


def nonprofit_newsletter(rng, zips):
    """A nonprofit's flats newsletter of 3.5 ounces, above the pound-rate break, so sacks hold
    69 pieces (15 pounds):

    - 78745: 80 pieces, a 5-digit sack;
    - San Antonio 782: 90 pieces, a 3-digit sack;
    - the rest of Austin, 60 pieces: a 3-digit sack of the mailer's own SCF;
    - 80 pieces across the rest of the country: the mixed sack.
    """
    records = []
    for _ in range(80):
        records.append(record(rng, zips, 78745))
    spread(rng, zips, [782], 90, records)
    austin = sorted(z for z in zips if z // 100 == 787 and z != 78745)
    for _ in range(60):
        records.append(record(rng, zips, rng.choice(austin)))
    others = scattered(zips, ())
    for _ in range(80):
        records.append(record(rng, zips, rng.choice(others)))
    rng.shuffle(records)
    return records


def rejected_zips(rng, zips):
    """250 good Austin letters and, spread among them, a zip of every kind the check refuses or
    flags, each with a city and state field. Returns the records."""
    records = []
    austin = sorted(z for z in zips if z // 100 == 787)
    for _ in range(250):
        records.append(record(rng, zips, rng.choice(austin)))
    # Accepted all the same: a zip listed among the state exceptions (063 is Connecticut) and a
    # city with a trailing comma.
    records.append([person(rng), street(rng), "FISHERS ISLAND", "NY", "06390"])
    records.append([person(rng), street(rng), "AUSTIN,", "TX", "78705"])
    bad = [
        # Malformed: too few or too many digits, a letter, a blank or a short ZIP+4, no zip,
        # a zip below 100.
        ("AUSTIN", "TX", "7870"),
        ("AUSTIN", "TX", "787041"),
        ("AUSTIN", "TX", "7870A"),
        ("AUSTIN", "TX", "78704 1234"),
        ("AUSTIN", "TX", "78704-12"),
        ("AUSTIN", "TX", ""),
        ("HOLTSVILLE", "NY", "00099"),
        # No such 3-digit area in the tables.
        ("HOLTSVILLE", "NY", "00213"),
        ("OCALA", "FL", "34501"),
        ("SEATTLE", "WA", "98765"),
        # The state does not match the zip (a state written out is cut to two letters; with
        # the city wrong as well only the state counts).
        ("AUSTIN", "OK", "78702"),
        ("DALLAS", "TEXAS", "75201"),
        ("HOUSTON", "LA", "77002"),
        ("ELGIN", "OK", "78703"),
        # The city does not match the zip of a one-city area.
        ("ELGIN", "TX", "78701"),
        ("SAN ANTONIO", "TX", "78745"),
        ("FT WORTH", "TX", "76102"),
    ]
    rng.shuffle(records)
    for i, (city, state, z) in enumerate(bad):
        records.insert(7 + 15 * i, [person(rng), street(rng), city, state, z])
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

    # One list of each kind of result, each from its own seed.
    write("letters-every-level.txt",
          ["\t".join(r) for r in letters_every_level(random.Random(501), zips)])
    write("flats-sacks.txt",
          ['"%s","%s","%s",%s' % tuple(r) for r in flats_sacks(random.Random(502), zips)])
    merge = ['"name","address","city","state","zip"']
    merge += [",".join('"%s"' % f for f in r)
              for r in nonprofit_newsletter(random.Random(503), zips)]
    write("nonprofit-pound-rates.txt", merge)
    write("rejected-zips.txt", ["\t".join(r) for r in rejected_zips(random.Random(504), zips)])


if __name__ == "__main__":
    main()
