// The command line and the harness script reader: what is accepted, and the message for what is not.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/script.h"

namespace app {
namespace {

// Pins what the command line and script parsers accept and the messages they refuse with. Both
// return a Result: on success the error is empty and the options or steps can be read, on refusal
// the error holds the message. The tests pass in plain strings and inspect the outcome, with no
// game running, so a new option or command can be covered by adding a row or a line to the lists.
TEST(CommandLineTest, ReadsEveryOption) {
  const tp::Result<Options> r =
      ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--assets", "/a", "--seed", "42", "--script", "s.txt",
                        "--editor", "--window", "720x1280", "--exit-on-scene", "1", "--verbose", "--fullscreen",
                        "--skip-welcome-gift"});
  // Stops the test on a refusal, since the lines below read the options through r.
  ASSERT_EQ(r.error(), "");
  EXPECT_TRUE(r->headless);
  EXPECT_EQ(r->dataDir, "/tmp/d");
  EXPECT_EQ(r->assetsDir, "/a");
  EXPECT_EQ(r->seed, 42u);
  EXPECT_EQ(r->script, "s.txt");
  EXPECT_TRUE(r->editor);
  EXPECT_EQ(r->windowWidth, 720);
  EXPECT_EQ(r->windowHeight, 1280);
  EXPECT_EQ(r->exitOnScene, 1);
  EXPECT_TRUE(r->verbose);
  EXPECT_TRUE(r->fullScreen);
  EXPECT_TRUE(r->skipWelcomeGift);
  // An empty argument list is valid and gives the defaults.
  EXPECT_FALSE(ParseCommandLine({})->verbose);
  EXPECT_FALSE(ParseCommandLine({})->skipWelcomeGift) << "a player's first launch sees the gift";
  // Parsed apart from the long list above, because that list has --exit-on-scene, which
  // --draw-on-demand refuses to be combined with.
  EXPECT_TRUE(ParseCommandLine({"--headless", "--draw-on-demand"})->drawOnDemand);
  EXPECT_FALSE(ParseCommandLine({"--headless"})->drawOnDemand) << "a headless run draws as the game does";
}

TEST(CommandLineTest, RefusesBadArgumentsWithAMessage) {
  struct Case { std::vector<std::string> args; const char* fragment; };
  // Some rows differ only in what is wrong: "big" fails on its shape, while "10x10" is well formed
  // and fails on its size. "12x" shows that a number followed by other characters is not cut down
  // to 12.
  for (const Case& c : std::vector<Case>{
           {{"--frobnicate"}, "unknown option \"--frobnicate\""},
           {{"--seed"}, "--seed needs a value"},
           {{"--seed", "12x"}, "whole number"},
           {{"--autoplay", "0"}, "positive number"},
           {{"--autoplay", "-3"}, "positive number"},
           {{"--window", "big"}, "WIDTHxHEIGHT"},
           {{"--window", "10x10"}, "at least"},
           {{"--script", "a", "--autoplay", "2"}, "cannot be combined"},
           {{"--draw-on-demand"}, "--draw-on-demand needs --headless"},
           {{"--headless", "--draw-on-demand", "--exit-on-scene", "1"}, "cannot be combined"},
       }) {
    const tp::Result<Options> r = ParseCommandLine(c.args);
    // Looks for a fragment, so the wording around it may change without breaking the row.
    EXPECT_NE(r.error().find(c.fragment), std::string::npos) << c.args[0] << " gave: " << r.error();
  }
}

TEST(ScriptTest, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
  const tp::Result<std::vector<ScriptStep>> p = ParseScript(
      "# a comment\n\nwait 0.5\ntap Canvas/Home/PlayButton\ntap 10 -20\ndrag 0 0 100 0 0.25\nkey back\n"
      "type hello world\nshot out.png\nexpect-scene 4\ndump-settings s.json\nlog l.txt\r\n"
      "set-setting currentLevel 7\n");
  ASSERT_EQ(p.error(), "");
  // 13 lines go in; the comment and the blank line give no step, which leaves 11.
  ASSERT_EQ(p->size(), 11u);
  // Skipped lines still count towards the line number: the comment is 1, the blank is 2 and the
  // wait is 3, so messages match what an editor shows.
  EXPECT_EQ((*p)[0].line, 3);
  EXPECT_EQ((*p)[1].verb, ScriptStep::Verb::TapPath);
  EXPECT_EQ((*p)[1].text, "Canvas/Home/PlayButton");
  // The same word gives two verbs: two numbers make a point, as in "tap 10 -20", and an object
  // path makes a path tap.
  EXPECT_EQ((*p)[2].verb, ScriptStep::Verb::TapPoint);
  EXPECT_EQ((*p)[3].numbers, (std::vector<float>{0, 0, 100, 0, 0.25f}));
  EXPECT_EQ((*p)[5].text, "hello world");
  // This line of the script ends in \r\n, so the carriage return must not become part of the file
  // name.
  EXPECT_EQ((*p)[9].text, "l.txt");
  EXPECT_EQ((*p)[10].verb, ScriptStep::Verb::SetSetting);
  // The setting's value stays text here, not a number.
  EXPECT_EQ((*p)[10].value, "7");
}

TEST(ScriptTest, ReadsTheLookingCommandsWithTheirTextsAsWritten) {
  const tp::Result<std::vector<ScriptStep>> p = ParseScript(
      "expect-text Canvas/Dialogs/WinDialog/Card/Title  Level   skipped \nexpect-active Canvas/A\nexpect-inactive B\n"
      "expect-interactable Canvas/Game/SkipButton\nexpect-log ---- Moves = 3\nwait-until-active Canvas/W 2.5\n"
      "wheel 0 -100 -2\n");
  ASSERT_EQ(p.error(), "");
  ASSERT_EQ(p->size(), 7u);
  EXPECT_EQ((*p)[0].verb, ScriptStep::Verb::ExpectText);
  // The path ends at the first space and the rest of the line is the text to expect.
  EXPECT_EQ((*p)[0].text, "Canvas/Dialogs/WinDialog/Card/Title");
  EXPECT_EQ((*p)[0].value, "Level   skipped") << "inner spaces kept, the ends trimmed";
  EXPECT_EQ((*p)[2].verb, ScriptStep::Verb::ExpectInactive);
  EXPECT_EQ((*p)[3].verb, ScriptStep::Verb::ExpectInteractable);
  // The whole rest of the line is kept, with its leading dashes and its equals sign.
  EXPECT_EQ((*p)[4].text, "---- Moves = 3");
  EXPECT_EQ((*p)[5].text, "Canvas/W");
  EXPECT_EQ((*p)[5].numbers, std::vector<float>{2.5f});
  EXPECT_EQ((*p)[6].verb, ScriptStep::Verb::Wheel);
  EXPECT_EQ((*p)[6].numbers, (std::vector<float>{0, -100, -2}));
}

TEST(ScriptTest, NamesTheFirstBadLine) {
  struct Case { const char* text; const char* error; };
  // "wait nan" needs its own refusal: C's number parsing accepts "nan", and a NaN is not below 0,
  // so a plain check for negative times would let it through. "expect-log" followed by spaces
  // counts as having no text.
  for (Case c : {Case{"wait 1\nwiat 2\n", "line 2: unknown command \"wiat\""},
                 Case{"wait soon", "line 1: \"soon\" is not a number"},
                 Case{"wait -1", "line 1: wait needs a time of 0 or more seconds"},
                 Case{"drag 1 2 3", "line 1: drag takes 5 numbers"},
                 Case{"tap", "line 1: tap takes an object path or two canvas coordinates"},
                 Case{"\n\nshot", "line 3: shot takes one argument"},
                 Case{"wait nan", "line 1: \"nan\" is not a number"},
                 Case{"expect-text Canvas/Title", "line 1: expect-text takes an object path and the text"},
                 Case{"expect-log   ", "line 1: expect-log takes the text to look for"},
                 Case{"expect-active", "line 1: expect-active takes one argument"},
                 Case{"wait-until-active Canvas/Win",
                      "line 1: wait-until-active takes an object path and a time in seconds"},
                 Case{"wait-until-active Canvas/Win -2", "line 1: wait-until-active needs a time of 0 or more seconds"},
                 Case{"wheel 0 0", "line 1: wheel takes 3 numbers"},
                 Case{"set-setting IsRated", "line 1: set-setting takes a key and a value"}}) {
    const tp::Result<std::vector<ScriptStep>> p = ParseScript(c.text);
    // Compares the whole message, unlike the fragments used for the command line, so any change of
    // wording must be made here too.
    EXPECT_EQ(p.error(), c.error);
    // Holds for the first row too, where the good "wait 1" comes before the bad line: a script is
    // taken whole or not at all.
    EXPECT_FALSE(p.ok()) << "no steps when a line is bad";
  }
}

}  // namespace
}  // namespace app
