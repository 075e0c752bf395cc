// Title screen and quit prompt of vanfont, driven in a tmux pane.
#include "tests/support/vanfont_pane.h"

namespace {

::testing::AssertionResult Waited(TmuxPane& pane, const std::string& text) {
  if (pane.WaitFor(text)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" never showed";
}

}  // namespace

::testing::AssertionResult PassVanfontTitle(TmuxPane& pane, const std::string& shown) {
  // Enter goes out only once the title shows; a timeout returns at once, so the failure names the
  // first text that was missing.
  if (auto title = Waited(pane, "press <ENTER> to continue"); !title) return title;
  pane.Press({"Enter"});
  return Waited(pane, shown);
}

::testing::AssertionResult QuitVanfont(TmuxPane& pane, const std::string& doneMarker) {
  pane.Press({"Escape"});
  if (auto prompt = Waited(pane, "Do you want to quit now? (Y/N)"); !prompt) return prompt;
  // Sent after the prompt has shown, so that the key answers it and not the menu.
  pane.Press({"y"});
  return Waited(pane, doneMarker);
}
