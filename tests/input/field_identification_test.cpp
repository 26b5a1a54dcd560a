/*
 * Checks how the fields of a mailing list are found. ProposeFields is given a format, a field
 * count and the first lines of a list, and returns a ListFields of zip, city, state and city-state
 * indexes, with -1 wherever no field is proposed. IdentifyFields reads those lines from a file
 * itself. ConfirmFields is then driven through ScriptedUi, which answers each showing of
 * VerifyDialogModel from a DialogScript, and the messages and number of showings are checked. The
 * fixture network's state list holds MA, OK, TX and NY, so "TX" counts as a state while "tx" and
 * "XX" do not.
 */
#include "input/field_identification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/scripted_ui.h"
#include "input/verify_dialog_model.h"
#include "input_fixtures.h"

namespace corvant {
namespace {


// One input to ProposeFields and the ListFields it should give; what is printed with a failure to
// tell the cases apart.
struct ProposalCase {
  const char* what;
  std::string_view format;
  int fieldCount;
  std::vector<std::string> lines;  // the first lines of the file
  ListFields expected;             // zip, city, state, city-state
};

// Without a header zip name, the cases expect a field to be taken from the records only when at
// least two of them agree. In "zips in three different fields" each field holds a zip once, so
// nothing is proposed. "two records agree" succeeds with only two lines.
TEST(IdentifyFields, Proposals) {
  const ProposalCase cases[] = {
      // Merge headers: names matched whole, ignoring case; a later name wins.
      {"header names in any case",
       kMerge,
       4,
       {"name,zip,city,st", "Jo,78701,AUSTIN,TX"},
       {1, 2, -1, -1}},
      {"quoted City, State names all three",
       kMerge,
       3,
       {"name,zip,\"City, State\"", "Jo,78701,\"AUSTIN, TX\""},
       {1, 2, 2, 2}},
      {"the last zip name wins", kMerge, 3, {"zip,ZIPCODE,Zip Code", "1,2,3"}, {2, -1, -1, -1}},
      {"zipcode, city and state",
       kMerge,
       4,
       {"name,zipcode,city,state", "Jo,78701,AUSTIN,TX"},
       {1, 2, 3, -1}},
      {"combined names", kMerge, 4, {"CITYSTATE,zip,City,St", "x,1,y,z"}, {1, 2, -1, 0}},
      // A header zip field settles it: the contents are not examined.
      {"no content test after a header zip",
       kMerge,
       2,
       {"company,zip", "ACME,78701", "ACME,78702", "ACME,78703"},
       {1, -1, -1, -1}},
      // A blank makes " zip" another name: the three records decide, city included.
      {"no zip name: the records decide",
       kMerge,
       3,
       {"name, zip,city", "Jo,78701,AUSTIN", "Al,78702,AUSTIN", "Bo,78703,ELGIN"},
       {1, 2, -1, -1}},
      {"header city replaced by the vote",
       kMerge,
       3,
       {"city,code,x", "12 Main,78701,AUSTIN", "9 Elm,78702,ELGIN", "", ""},
       {1, 2, -1, -1}},

      // Contents of tab and comma lists.
      {"zip only", kTabDelimited, 1, {"78701", "78702-1234", "787031234"}, {0, -1, -1, -1}},
      {"majority over a nine-digit phone",
       kCommaDelimited,
       4,
       {"Jo,AUSTIN,,78701", "Al,AUSTIN,,78702", "Bo,AUSTIN,512555123,78703"},
       {3, 1, -1, -1}},
      {"a ten-digit phone before the zip is taken",
       kCommaDelimited,
       3,
       {"Jo,5125551234,78701", "Al,5125551235,78702", "Bo,5125551236,78703"},
       {1, -1, -1, -1}},
      {"ten characters, sixth below a dash",
       kCommaDelimited,
       2,
       {"78701 1234,x", "78701+1234,x", "78701-1234,x"},
       {-1, -1, -1, -1}},
      {"ten characters, letter sixth",
       kCommaDelimited,
       1,
       {"78701A1234", "78701Z1234", "787011234"},
       {0, -1, -1, -1}},
      {"one record: nothing agrees", kCommaDelimited, 3, {"AUSTIN,TX,78701"}, {-1, -1, -1, -1}},
      {"two records agree, the missing third does not matter",
       kTabDelimited,
       1,
       {"78701", "78702"},
       {0, -1, -1, -1}},
      {"AUSTIN is a city, NEW YORK is not",
       kCommaDelimited,
       3,
       {"AUSTIN,TX,78701", "NEW YORK,NY,10001", "AUSTIN,TX,78702"},
       {2, 0, 1, -1}},
      {"NEW YORK only",
       kCommaDelimited,
       3,
       {"NEW YORK,NY,10001", "NEW YORK,NY,10002", "NEW YORK,NY,10003"},
       {2, -1, 1, -1}},
      {"tx is no state, TX is",
       kCommaDelimited,
       3,
       {"AUSTIN,tx,78701", "AUSTIN,tx,78702", "AUSTIN,TX,78703"},
       {2, 0, -1, -1}},
      {"a name field comes before the city",
       kCommaDelimited,
       3,
       {"SMITH,AUSTIN,78701", "JONES,AUSTIN,78702", "BROWN,ELGIN,78703"},
       {2, 0, -1, -1}},
      {"combined city and state",
       kCommaDelimited,
       2,
       {"\"AUSTIN, TX\",78701", "\"NEW YORK, NY\",10001", "\"ELGIN, TX\",78601"},
       {1, -1, -1, 0}},
      {"combined, unknown state",
       kCommaDelimited,
       2,
       {"\"AUSTIN, XX\",78701", "\"AUSTIN, XX\",78702", "\"AUSTIN, XX\",78703"},
       {1, -1, -1, -1}},
      {"combined, not letters",
       kCommaDelimited,
       2,
       {"\"ST. LOUIS, TX\",78701", "\"ST. LOUIS, TX\",78702", "\"ST. LOUIS, TX\",78703"},
       {1, -1, -1, -1}},
      {"a state field first stops the combined test",
       kCommaDelimited,
       3,
       {"TX,\"AUSTIN, TX\",78701", "TX,\"AUSTIN, TX\",78702", "TX,\"AUSTIN, TX\",78703"},
       {2, -1, 0, -1}},
      {"zips in three different fields",
       kCommaDelimited,
       3,
       {"78701,x,y", "x,78701,y", "x,y,78701"},
       {-1, -1, -1, -1}},
  };
  // ProposeFields receives only the state list from these tables, so every proposal below rests on
  // the field text and that list alone.
  const PostalTables tables = testing::FixtureNetwork();
  for (const auto& c : cases) {
    const ListFields f = ProposeFields(tables.StateList(), c.format, c.lines, c.fieldCount);
    // Each part is compared on its own, so a failure names both the part and the case.
    EXPECT_EQ(f.zipField, c.expected.zipField) << c.what;
    EXPECT_EQ(f.cityField, c.expected.cityField) << c.what;
    EXPECT_EQ(f.stateField, c.expected.stateField) << c.what;
    EXPECT_EQ(f.cityStateField, c.expected.cityStateField) << c.what;
  }
}

// The header "name,code,town" has no zip name, so the records decide. Zips stand in field 1, and
// AUSTIN, AUSTIN, ELGIN stand in field 2.
TEST(IdentifyFields, ReadsTheRecordsAfterAMergeHeader) {
  TempDir dir;
  const PostalTables tables = testing::FixtureNetwork();
  const std::string path = dir.Write("m.txt",
                                     "name,code,town\r\nJo,78701,AUSTIN\r\nAl,78702,AUSTIN\r\n"
                                     "Bo,78703,ELGIN\r\nCy,x,y\r\n");
  // The last argument is the field count, three, as in every line of the file.
  EXPECT_EQ(IdentifyFields(tables.StateList(), kMerge, path, 3), (ListFields{1, 2, -1, -1}));
}

// The dialog as a person uses it: each showing runs one step of the script.
struct DialogScript {
  // One callable per showing of the dialog; each works on the model and returns the answer for
  // that showing.
  std::vector<std::function<bool(VerifyDialogModel&)>> steps;
  std::size_t next = 0;
  // Runs the next step and moves on; once the steps are used up, every further showing is answered
  // with false.
  bool operator()(VerifyDialogModel& m) { return next < steps.size() && steps[next++](m); }
};

// The first showing gets OK with no zip field. That OK is refused with an error and the dialog is
// shown again; the second showing places "Zip Code:" before OK.
TEST(ConfirmFields, OkWithoutAZipFieldAsksAgain) {
  TempDir dir;
  const std::string path = dir.Write("l.txt", "Jo,78701\r\nAl,78702\r\n");
  ScriptedUi ui;
  DialogScript script;
  script.steps.push_back([](VerifyDialogModel&) { return true; });
  script.steps.push_back([](VerifyDialogModel& m) {
    m.Select(0, 2);  // "Zip Code:" waits in the first parking row
    // The double click picks up the selected "Zip Code:" entry. The click at row 0, column 1 then
    // drops it there, which the test expects to give zip field 1.
    m.fieldsGridDblClick();
    m.Select(0, 1);
    m.fieldsGridClick();
    return true;
  });
  // std::ref sends every showing to this one script, so its step counter carries over from the
  // first showing to the second.
  ui.answerDialogs = AnswerAs<VerifyDialogModel>(std::ref(script));
  ListFields fields;
  // Returns true once a showing ends with OK and a zip field, with the choice written into fields.
  ASSERT_TRUE(ConfirmFields(ui, kCommaDelimited, path, 2, 2, fields));
  EXPECT_EQ(fields, (ListFields{1, -1, -1, -1}));
  // Two showings, because the OK without a zip field did not end the dialog.
  EXPECT_EQ(static_cast<int>(ui.dialogs.size()), 2);
  const char* help =
      "Corvant needs your help determining which field contains the zip codes. Double click on "
      "\"Zip Code:\" in the left column and click in the box where it should be located.";
  const char* required =
      "Corvant cannot proceed until you tell it which field contains the zip codes. Double "
      "click on \"Zip Code:\" in the left column and click in the box where it should be "
      "located.";
  // In order: help before the first showing, the error after the refused OK, and help again before
  // the second showing.
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, help);
  EXPECT_EQ(ui.messages[0].kind, MsgKind::Information);
  EXPECT_EQ(ui.messages[1].text, required);
  EXPECT_EQ(ui.messages[1].kind, MsgKind::Error);
  EXPECT_EQ(ui.messages[1].buttons, MsgButtons::Ok);
  EXPECT_EQ(ui.messages[2].text, help);  // on every showing without a zip field
}

// The fields already name field 1 as the zip field, so no help message is shown on either call.
TEST(ConfirmFields, CancelAndPlainOk) {
  TempDir dir;
  const std::string path = dir.Write("l.txt", "Jo,78701\r\nAl,78702\r\n");
  ScriptedUi ui;
  ListFields fields{1, -1, -1, -1};
  EXPECT_FALSE(ConfirmFields(ui, kCommaDelimited, path, 2, 2, fields));  // no answer: Cancel
  ui.dialogAnswers = {PressOk()};
  // With one OK queued, the dialog ends at its first showing and fields keep their starting value.
  EXPECT_TRUE(ConfirmFields(ui, kCommaDelimited, path, 2, 2, fields));
  EXPECT_EQ(fields, (ListFields{1, -1, -1, -1}));
  // The cancelled call showed the dialog too, so both calls count.
  EXPECT_EQ(static_cast<int>(ui.dialogs.size()), 2);
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace corvant
