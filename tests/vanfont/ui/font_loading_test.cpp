// Loading a font and saving it again: the save goes back to the loaded file
// (its folder, full name and extension's case) while the file name field holds
// the name the load put there; a changed name, or no loaded font, saves
// NAME.VFT in the start folder.
#include "vanfont/ui/font_loading.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/dos_keys.h"
#include "tests/support/run_program.h"
#include "tests/support/scripted_keyboard.h"
#include "tests/support/temp_dir.h"
#include "tests/support/working_directory.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/save_dialog.h"
#include "vanfont/ui/workspace.h"

namespace {

std::string FontBytes(std::string_view name) {
  FontRecord font;
  std::memset(&font, 0, sizeof font);
  NewFont(font);
  SetText(font.fontName, name);
  return std::string(reinterpret_cast<const char*>(&font), sizeof font);
}

// The font name stored in a font file's bytes, blanks trimmed.
std::string FontNameIn(const std::string& bytes) {
  std::string name = bytes.substr(10, static_cast<uint8_t>(bytes[9]));
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

class FontLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.WriteFile("fonts/My Long Font Name Here.VFT", FontBytes("LONG"));
    dir_.WriteFile("lower.vft", FontBytes("LOWER"));
  }
  TempDir dir_;
};

TEST_F(FontLoading, LoadSetsTheFieldNameAndTheFullPath) {
  WorkingDirectory here(dir_.Path());
  ASSERT_TRUE(here.Entered());
  LoadFontFile("fonts/My Long Font Name Here.VFT");
  EXPECT_EQ(TextOf(Font().fontName).substr(0, 4), "LONG");
  EXPECT_EQ(TheWorkspace().currentFileName, "My Long ");
  EXPECT_EQ(TheWorkspace().loadedPath, CurrentDirectory() + "/fonts/My Long Font Name Here.VFT");
}

// Each case loads a font (or none), runs the save dialog with its keys, then
// Esc and Y, in a child (a failing save halts), and names the files that hold
// the saved font "SAVED".
TEST_F(FontLoading, SaveGoesBackToTheLoadedFileUnlessTheNameChanged) {
  struct Case {
    const char* name;
    const char* load;  // "" loads nothing
    KeyBytes keys;     // before Esc
    std::string expected;
  };
  const Case cases[] = {
      {"long name in a folder below",
       "fonts/My Long Font Name Here.VFT",
       {},
       "fonts/My Long Font Name Here.VFT"},
      {"lower-case extension", "lower.vft", {}, "lower.vft"},
      {"a changed name goes to the start folder", "lower.vft", Keys({Typed("\tX")}), "Xower.VFT"},
      {"the name typed in capitals is another name", "lower.vft", Keys({Typed("\tLOWER")}),
       "LOWER.VFT"},
      {"no load: NONAME.VFT", "", {}, "NONAME.VFT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir start;
    std::string load = c.load;
    if (!load.empty()) start.WriteFile(load, ReadWholeFile(dir_ / load));
    RunResult result = RunInChild([&] {
      WorkingDirectory here(start.Path());
      if (!load.empty()) LoadFontFile(load);
      SetText(Font().fontName, "SAVED");
      ScriptedKeyboard keyboard(Keys({c.keys, {kKeyEsc}, Typed("y")}));
      SaveDialog();
    });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> saved;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(start.Path())) {
      if (!entry.is_regular_file()) continue;
      if (FontNameIn(ReadWholeFile(entry.path().string())) == "SAVED")
        saved.push_back(std::filesystem::relative(entry.path(), start.Path()).string());
    }
    EXPECT_EQ(saved, std::vector<std::string>{c.expected});
  }
}

}  // namespace
