/*
 * Checks the INI reader, the string replacement, and the two readers of settings, Config and
 * Theme. The reader's tests feed it small texts and compare the sections that result. Config and
 * Theme are shared instances, so what one text sets is still there for the next.
 */
#include <cfloat>
#include <climits>

#include <gmock/gmock.h>

#include "vmk/Config.h"
#include "vmk/IniReader.h"
#include "vmk/Strings.h"
#include "vmk/Theme.h"

using namespace vmk;
using ::testing::ElementsAre;
using ::testing::Field;

namespace {

using Values = std::map<std::string, std::string>;

IniReader parse(const std::string& text) {
    IniReader reader;
    reader.loadFromString(text);
    return reader;
}

auto named(const std::string& name) { return Field(&IniReader::Section::name, name); }

TEST(Ini, ReadsKeysAndValues) {
    // A semicolon ends the line, even inside a header, and the first equals sign splits it.
    // Trimming also takes letters beyond ASCII off the ends, but not from the middle: Ä and é go,
    // ü stays. A written \n becomes a line break in values only. An indented or unclosed header
    // opens no section.
    const std::pair<std::string, Values> cases[] = {
        {" key \t= a value \r\n", {{"key", "a value"}}},    {"a=1 ; b=2\n; c=3", {{"a", "1"}}},
        {"a=b=c\n=d\nno mark", {{"a", "b=c"}, {"", "d"}}},  {"a=1\na=2", {{"a", "2"}}},
        {"a\\nb = c\\nd\\n", {{"a\\nb", "c\nd\n"}}},        {"a = Ärger über Café", {{"a", "rger über Caf"}}},
        {" [indented]\n[open=1\n[cut;]", {{"[open", "1"}}},
    };
    for (const auto& [lines, values] : cases) {
        const auto reader = parse("[section]\n" + lines);
        ASSERT_EQ(reader.getSections().size(), 1) << lines;
        EXPECT_EQ(reader.getSection("section")->values, values) << lines;
    }
}

TEST(Ini, EveryHeaderOpensASectionOfItsOwn) {
    // Keys before the first header of a text are dropped, even in a second load: "stray" must not
    // land in the last "one". A name ends at the first closing bracket.
    auto reader = parse("early=1\n[ one ] rest=1]\r\na=1\n[]\n[one]\na=2");
    reader.loadFromString("stray=1\n[two]");

    EXPECT_THAT(reader.getSections(), ElementsAre(named("one"), named(""), named("one"), named("two")));
    EXPECT_EQ(reader.getSection("one")->values, (Values{{"a", "1"}}));
    EXPECT_EQ(reader.getSections()[2].values, (Values{{"a", "2"}}));
    EXPECT_EQ(reader.getSection("three"), nullptr);
}

TEST(Ini, NumbersAreReadAsFarAsTheyGoAndStayInRange) {
    const std::tuple<std::string, int, float> cases[] = {
        {"12abc", 12, 12.0f},
        {"-2.5", -2, -2.5f},
        {"abc", 0, 0.0f},
        {"", 0, 0.0f},
        {"nan", 0, 0.0f},
        {"1e99", 1, FLT_MAX},
        {"99999999999999999999", INT_MAX, 1e20f},
        {"-3000000000", INT_MIN, -3e9f},
    };
    for (const auto& [text, integer, real] : cases) {
        const IniReader::Section section{"", {{"n", text}}};
        EXPECT_EQ(section.getValueAsInt("n"), integer) << text;
        EXPECT_EQ(section.getValueAsFloat("n"), real) << text;
    }
}

TEST(Strings, ReplacingNeverMatchesWhatItInserted) {
    std::string text = "aaaaa";
    // The search goes on behind each insertion: aa, aa, a becomes aaa, aaa, a, which is seven
    // letters.
    str_replace(text, "aa", "aaa");
    EXPECT_EQ(text, "aaaaaaa");
    str_replace(text, "", "b");
    EXPECT_EQ(text, "aaaaaaa");
}

TEST(Config, ALaterTextReplacesOnlyTheTitleAndTheVersion) {
    auto& config = Config::getInstance();
    config.parseString("[other]\nversion=9");
    EXPECT_EQ(config.getVersionString(), "1.0e");

    config.parseString("[general]\nappTitle=First\nversion=1\nwebsite=a");
    config.parseString("[general]\nappTitle=Second\nwebsite=b\ngoogleID=c");
    EXPECT_EQ(config.getAppTitle(), "Second");
    // The second text has no version, which empties it, whereas other keys keep their first value.
    EXPECT_EQ(config.getVersionString(), "");
    EXPECT_EQ(config.getValueForKey("website"), "a");
    EXPECT_EQ(config.getValueForKey("googleID"), "c");
}

TEST(Theme, ColoursComeFromTheActiveThemeAndAreOtherwiseWhite) {
    const Theme::Color white(1, 1, 1, 1);
    auto& theme = Theme::getSharedTheme();
    // The short form doubles each digit, so f80 is FF8800. "signed" has the right length, but its
    // minus signs are no hex digits.
    theme.loadFromIni("[night]\nabsent=000\n[day]\nlong=#FF8000\nshort=f80\nodd=#12345\nletters=00gg00\nsigned=-1-1-1");
    EXPECT_EQ(theme.getColorForKey("long"), white);

    theme.setActiveTheme("day");
    EXPECT_EQ(theme.getColorForKey("long"), Theme::Color(1, 0x80 / 255.0f, 0, 1));
    EXPECT_EQ(theme.getColorForKey("short"), Theme::Color(1, 0x88 / 255.0f, 0, 1));
    for (const auto* key : {"absent", "odd", "letters", "signed"}) EXPECT_EQ(theme.getColorForKey(key), white) << key;
}

} // namespace
