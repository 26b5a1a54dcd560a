/*
 * Tests PieceValidator against the fixture postal tables. ValidateZip turns zip text into a code,
 * and StorePiece appends a code and a city-state text to a PieceStore. A good piece keeps its
 * five-digit zip as the code. A problem adds a digit times 100000 to it: the code stays positive
 * when only flagged and becomes negative when rejected. Each case builds a fresh store and
 * validator, so the counts start at zero.
 */
#include "input/zip_validation.h"

#include <gtest/gtest.h>

#include <string>

#include "input_fixtures.h"

namespace corvant {
namespace {

// One zip text and the code ValidateZip must return for it.
struct ZipCase {
  std::string text;
  int code;
};

// Case by case: the first five digits count, a dash or nothing may follow them, and surrounding
// blanks are dropped. Short or malformed text gives problem 2 with whatever digits it starts with,
// as "7870" gives -207870. An area that does not exist gives problem 6.
TEST(ValidateZip, CodesOfZipTexts) {
  const ZipCase cases[] = {
      {"78701", 78701},        {"78701-1234", 78701},   {"787011234", 78701}, {"   78701  ", 78701},
      {"01234", 1234},          // area 012 exists
      {"7870", -207870},        // four digits
      {"78701 1234", -278701},  // a blank where the dash belongs
      {"78701+1234", -278701}, {"78701-12a4", -278701}, {"7870a", -207870},   {"a7870", -207870},
      {"1234567890", -212345}, {"787012", -278701},     {"", -200000},        {" ", -200000},
      {"abcde", -200000},      {"00099", -200099},  // below 100
      {"00134", -600134},                           // area 001 does not exist
      {"99999", -699999},      {"99999-0000", -699999},
  };
  const PostalTables tables = testing::FixtureNetwork();
  for (const auto& c : cases) {
    PieceStore store;
    PieceValidator v(tables, store);
    EXPECT_EQ(v.ValidateZip(c.text), c.code) << "'" << c.text << "'";
    // Each rejected zip adds exactly one to piecesRejected.
    EXPECT_EQ(store.piecesRejected, c.code < 0 ? 1 : 0) << c.text;
    // For a code from ValidateZip, ProblemCode gives the problem digit of a negative code, for
    // example 2 from -278701, and 0 for a good code.
    EXPECT_EQ(ProblemCode(c.code), c.code < 0 ? -c.code / 100000 : 0);
  }
}

// One StorePiece call: which of the city, state and combined fields the list has, whether a state
// or city problem rejects the piece, and the expected code and city-state text.
struct PieceCase {
  const char* what;
  std::string zip, city, state;
  bool hasCity, hasState, hasCityState, rejectState, rejectCity;
  int code;
  std::string cityState;
};

// Only a state that differs from the area's state flags problem 3. The state is trimmed and cut to
// two characters, so "TEXAS" becomes "TE" and fails. The city is tested only in a unique-city area
// and only with a city field. A state problem wins over a city problem. The city-state text is
// kept only with both fields or the combined one.
TEST(StorePiece, StateAndCityChecks) {
  // Area 787 is an ordinary TX area, 786 the unique city ELGIN TX, zip 78799 lies in OK.
  const PieceCase cases[] = {
      {"state matches", "78701", "", "TX", false, true, false, false, false, 78701, ""},
      {"both fields kept", "78701", "AUSTIN", "TX", true, true, false, false, false, 78701,
       "AUSTIN TX"},
      {"no city test outside a unique-city area", "78701", "ELGIN", "TX", true, true, false, false,
       true, 78701, "ELGIN TX"},
      {"state flagged", "78701", "AUSTIN", "OK", true, true, false, false, false, 378701,
       "AUSTIN OK"},
      {"state rejected", "78701", "AUSTIN", "OK", true, true, false, true, false, -378701,
       "AUSTIN OK"},
      {"state spelled out is cut", "78701", "AUSTIN", "TEXAS", true, true, false, false, false,
       378701, "AUSTIN TE"},
      {"leading blanks of a long state", "78701", "AUSTIN", "   TX", true, true, false, false,
       false, 78701, "AUSTIN TX"},
      {"lower case state differs", "78701", "", "tx", false, true, false, false, false, 378701, ""},
      {"exception state", "78799", "", "OK", false, true, false, true, false, 78799, ""},
      {"chart state still good for an exception zip", "78799", "", "TX", false, true, false, true,
       false, 78799, ""},
      {"exception zip, third state", "78799", "", "NY", false, true, false, false, false, 378799,
       ""},
      {"unique city matches", "78601", "ELGIN", "TX", true, true, false, false, false, 78601,
       "ELGIN TX"},
      {"unique city with a trailing comma", "78601", "ELGIN,", "TX", true, true, false, false,
       false, 78601, "ELGIN TX"},
      {"unique city with leading blanks", "78601", "  ELGIN", "TX", true, true, false, false, false,
       78601, "ELGIN TX"},
      {"city flagged", "78601", "AUSTIN", "TX", true, true, false, false, false, 478601,
       "AUSTIN TX"},
      {"city rejected", "78601", "AUSTIN", "TX", true, true, false, false, true, -478601,
       "AUSTIN TX"},
      {"state wins over city", "78601", "AUSTIN", "OK", true, true, false, false, true, 378601,
       "AUSTIN OK"},
      {"rejected state, no city test", "78601", "AUSTIN", "OK", true, true, false, true, true,
       -378601, "AUSTIN OK"},
      {"city only: tested, nothing stored", "78601", "AUSTIN", "", true, false, false, false, false,
       478601, ""},
      {"state only: no city test", "78601", "AUSTIN", "TX", false, true, false, false, true, 78601,
       ""},
      {"combined field", "78601", "ELGIN", "TX", false, false, true, false, false, 78601,
       "ELGIN TX"},
      {"combined field, wrong state", "78601", "ELGIN", "NY", false, false, true, true, false,
       -378601, "ELGIN NY"},
      {"bad zip: no state or city test", "7860", "AUSTIN", "OK", true, true, false, true, true,
       -207860, "AUSTIN OK"},
      {"no such area: no state test", "99901", "X", "OK", true, true, false, true, true, -699901,
       "X OK"},
      {"long city cut to 22", "78701", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "TX", true, true, false,
       false, false, 78701, "ABCDEFGHIJKLMNOPQRSTUV TX"},
  };
  const PostalTables tables = testing::FixtureNetwork();
  for (const auto& c : cases) {
    PieceStore store;
    PieceValidator v(tables, store);
    v.StorePiece(c.zip, c.city, c.state, c.hasCity, c.hasState, c.hasCityState, c.rejectState,
                 c.rejectCity);
    // The store holds a placeholder at index 0, so a single call leaves two entries with the piece
    // at index 1.
    ASSERT_EQ(store.zips.size(), 2u) << c.what;
    ASSERT_EQ(store.cityStates.size(), 2u) << c.what;
    EXPECT_EQ(store.zips[1], c.code) << c.what;
    EXPECT_EQ(store.cityStates[1], c.cityState) << c.what;
    EXPECT_EQ(store.piecesRejected, c.code < 0 ? 1 : 0) << c.what;
    EXPECT_EQ(store.piecesRead, 0) << c.what;  // the reader counts pieces, not StorePiece
  }
}

TEST(StorePiece, PiecesFollowEachOther) {
  const PostalTables tables = testing::FixtureNetwork();
  PieceStore store;
  PieceValidator v(tables, store);
  // Each entry is checked against AUSTIN TX with both rejections on. AUSTIN is never city-tested
  // outside a unique-city area, and 78799 passes with TX. So only "bad", 99901 and 01299 are
  // rejected, three in all.
  const char* zips[] = {"78701", "bad", "78799", "99901", "01299"};
  for (const char* z : zips) v.StorePiece(z, "AUSTIN", "TX", true, true, false, true, true);
  EXPECT_EQ(store.zips, (std::vector<int>{0, 78701, -200000, 78799, -699901, -301299}));
  EXPECT_EQ(store.cityStates, (std::vector<std::string>{"0", "AUSTIN TX", "AUSTIN TX", "AUSTIN TX",
                                                        "AUSTIN TX", "AUSTIN TX"}));
  EXPECT_EQ(store.piecesRejected, 3);
}

TEST(StorePiece, LaterExceptionLinesForTheSameZipAreNotUsed) {
  PostalTables tables = testing::FixtureNetwork();
  // Both exception lines name 78799. Only the first, OK, counts, so NY is flagged with problem 3
  // rather than accepted.
  tables.Table(PostalTable::StateExceptions) = TextList{"", "78799 OK", "78799 NY"};
  PieceStore store;
  PieceValidator v(tables, store);
  v.StorePiece("78799", "", "NY", false, true, false, false, false);
  EXPECT_EQ(store.zips[1], 378799);
}

}  // namespace
}  // namespace corvant
