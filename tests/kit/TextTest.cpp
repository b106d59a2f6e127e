/*
 * Pins down the edge cases of the text helpers and of the string table. The helpers are plain
 * functions tested without an engine; the table needs KitTest because it reads an asset, which the
 * tests write first. Lookups fall back to the key itself, so a bad file shows as untranslated text
 * and not as a failure.
 */
#include "Classes/mycode/StringTable.h"
#include "tests/kit/KitTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

// A piece counts when a separator follows it, so the "c" of "a,b,c" is lost, while an empty piece
// before a separator is kept. An empty separator yields no pieces.
TEST(Text, SplittingDropsWhatFollowsTheLastSeparator) {
    EXPECT_THAT(splitString("a,b,c", ","), ElementsAre("a", "b"));
    EXPECT_THAT(splitString(",a,", ","), ElementsAre("", "a"));
    EXPECT_THAT(splitString("a::b::", "::"), ElementsAre("a", "b"));
    EXPECT_THAT(splitString("a,b", ""), IsEmpty());
}

TEST(Text, FormatHasNoLengthLimit) {
    const std::string longText(5000, 'x');
    EXPECT_EQ(format("%s%02d", longText.c_str(), 7), longText + "07");
}

// Unlike splitString, parseIntegers also takes a last piece without a separator. The third
// argument caps the count, "7x" gives its leading 7, and text without digits or a number too large
// for an integer gives 0. The padded variant fills up with zeros to exactly that count.
TEST(Text, IntegerListsAreBoundedAndSurviveGarbage) {
    EXPECT_THAT(parseIntegers("1/-2/3/4/", '/', 3), ElementsAre(1, -2, 3));
    EXPECT_THAT(parseIntegers("7x,y,5", ',', 9), ElementsAre(7, 0, 5));
    EXPECT_THAT(parseIntegers("99999999999999999999,1", ',', 9), ElementsAre(0, 1));
    EXPECT_THAT(parseIntegersPadded("4,", ',', 3), ElementsAre(4, 0, 0));
    EXPECT_EQ(terminateIntegers(std::vector{1, -99}, ','), "1,-99,");
}

using StringTable = KitTest;

// Elements before the first item are skipped; after it the tag name no longer matters. An entry
// without a value is ignored, and a repeated key takes its last value.
TEST_F(StringTable, ReadsEverySiblingFromTheFirstItemOn) {
    writeAsset("texts.xml", R"(<string><note key="early" value="x"/><item key="a" value="old"/><item key="broken"/>
        <other key="b" value=" 1 &amp;  2"/><item key="a" value="new"/></string>)");
    CStrinCfg::setStringFile("texts.xml");
    EXPECT_STREQ(getLocalString("a"), "new");
    EXPECT_STREQ(getLocalString("b"), " 1 &  2");
    // On two C strings EXPECT_EQ compares addresses: an unknown key must come back as the very
    // pointer passed in, so the result lives no longer than the key.
    for (const char* absent : {"early", "broken"})
        EXPECT_EQ(getLocalString(absent), absent);
}

TEST_F(StringTable, AnUnusableFileLeavesTheKeys) {
    EXPECT_STREQ(getLocalString("a"), "a");
    CStrinCfg::setStringFile("texts.xml");
    for (const char* xml : {"", R"(<string><item key="a" value="b"/>)", R"(<x><item key="a" value="b"/></x>)"}) {
        writeAsset("texts.xml", xml);
        // Dropping the instance makes the next lookup read the file just written. The three are
        // empty, cut off before the closing tag, and under the wrong root.
        CStrinCfg::destroyInstance();
        EXPECT_STREQ(getLocalString("a"), "a") << xml;
    }
}
