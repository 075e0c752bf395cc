// The font search order: as given, $VANFONT_PATH, the user's data folder, the
// installed folder, the sample folder; names with and without extensions.
#include "banner/font_search.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

// Builds small trees of font files in a temporary folder and checks which one FindFontFile picks.
// MakeFontSearchPlaces turns the environment values and the two fixed folders into an ordered
// list, and FindFontFile takes a name and that list and returns a path or nothing. The table
// covers the order of places and the extension rules, and the tests after it cover names with a
// folder and the making of the list itself.
TEST(FontSearchTest, FirstPlaceThatHasTheFontWins) {
  struct Case {
    const char* name;
    std::vector<const char*> files;  // under the temp folder
    const char* lookup;
    const char* found;  // under the temp folder; "" when not found
  };
  // In the extension rows, F.VFT beats F.tdf within the same folder, and F.X is not tried as
  // F.X.VFT because it already has an extension. Writing p1/F.VFT/inside makes F.VFT a folder,
  // which must be passed over.
  const Case cases[] = {
      {"path list in order",
       {"p2/F.VFT", "p1/F.VFT", "data/vantrel/fonts/F.VFT"},
       "F.VFT",
       "p1/F.VFT"},
      {"second path entry", {"p2/F.VFT", "data/vantrel/fonts/F.VFT"}, "F.VFT", "p2/F.VFT"},
      {"user data before installed",
       {"data/vantrel/fonts/F.VFT", "installed/F.VFT"},
       "F.VFT",
       "data/vantrel/fonts/F.VFT"},
      {"installed before samples",
       {"installed/F.VFT", "samples/F.VFT"},
       "F.VFT",
       "installed/F.VFT"},
      {"samples last", {"samples/F.VFT"}, "F.VFT", "samples/F.VFT"},
      {"name without extension", {"installed/F.TDF"}, "F", "installed/F.TDF"},
      {"upper-case extension first", {"p1/F.tdf", "p1/F.VFT"}, "F", "p1/F.VFT"},
      {"an extension is not added to one", {"p1/F.X.VFT"}, "F.X", ""},
      {"a folder is not a font", {"p1/F.VFT/inside"}, "F.VFT", ""},
      {"nowhere", {"elsewhere/F.VFT"}, "F.VFT", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A new folder for each row, so files of an earlier row cannot be found by a later one.
    TempDir dir;
    for (const char* file : row.files) dir.WriteFile(file, "font");
    // The list reads p1::p2. The empty entry in the middle must be skipped without ending the
    // search, which the "second path entry" row depends on.
    std::string path = dir / "p1" + ":" + ":" + dir / "p2";
    std::string data = dir / "data";
    FontSearchPlaces places = MakeFontSearchPlaces(path.c_str(), data.c_str(), "/nonexistent",
                                                   dir / "installed", dir / "samples");
    std::optional<std::string> found = FindFontFile(row.lookup, places);
    EXPECT_EQ(found.value_or(""), *row.found ? dir / row.found : "");
  }
}

TEST(FontSearchTest, GivenPathFirstAndOnlyForNamesWithAFolder) {
  TempDir dir;
  std::string given = dir.WriteFile("here/F.VFT", "font");
  dir.WriteFile("p1/F.VFT", "font");
  FontSearchPlaces places = MakeFontSearchPlaces((dir / "p1").c_str(), nullptr, nullptr, "", "");
  EXPECT_EQ(FindFontFile(given, places), given);
  // F.VFT does exist in p1, but a name with a folder is tried as given and its last part is not
  // looked up elsewhere.
  EXPECT_EQ(FindFontFile(dir / "missing/F.VFT", places), std::nullopt);
}

TEST(FontSearchTest, DataFolderFromHomeWhenXdgIsUnsetOrEmpty) {
  // An empty data folder counts as unset, so the path is built from the home folder; the empty
  // sample folder adds no entry.
  EXPECT_EQ(MakeFontSearchPlaces(nullptr, "", "/home/u", "/inst", "").folders,
            (std::vector<std::string>{"/home/u/.local/share/vantrel/fonts", "/inst"}));
  // With a data folder set, the home folder is not used at all.
  EXPECT_EQ(MakeFontSearchPlaces("a::b", "/xdg", "/home/u", "/inst", "/src").folders,
            (std::vector<std::string>{"a", "b", "/xdg/vantrel/fonts", "/inst", "/src"}));
}

}  // namespace
