/*
 * Checks the small helpers for values: parameters, times, versions, hashes, encodings, strings,
 * links and touch priorities. Most are called directly with an input and an expected result, and
 * tables of cases print the input when one fails. The parameter and time tests use the sandbox,
 * because they look at logged errors, set the clock or step through frames.
 */
#include "engine/platform/Clock.h"
#include "tests/utils/Sandbox.h"
#include "ui/KXStrings.h"
#include "utils/AppVersion.h"
#include "utils/Base64.h"
#include "utils/DepLink.h"
#include "utils/HashUtils.h"
#include "utils/Params.h"
#include "utils/TimeUtils.h"
#include "utils/TouchManager.h"
#include "utils/UIUtils.h"
#include "utils/XmlUtils.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using TextPairs = std::initializer_list<std::pair<std::string, std::string>>;
using ParamsTest = Sandbox;
using TimeTest = Sandbox;

TEST_F(ParamsTest, ConvertsOnlyWholeTextsThatFitAndLogsTheRest) {
    // The type of the fallback decides how the text is converted, and the fallback is what comes
    // back when that fails.
    const auto read = [](const char* text, auto fallback) { return Params{{"k", text}}.get("k", fallback); };

    EXPECT_EQ(read("-7", 1), -7);
    EXPECT_EQ(read("+7", 1), 7);
    EXPECT_EQ(read("2.5e1", 1.0f), 25);
    // A lone x reads as true without an error, but the word true further down is refused and gives
    // the fallback.
    EXPECT_TRUE(read("x", false));
    EXPECT_FALSE(read("0", true));
    EXPECT_EQ(read("", "fallback"), "");
    // A missing key is no error and logs nothing, unlike a text that does not convert.
    EXPECT_EQ(Params{}.get("absent", 3), 3);
    EXPECT_THAT(shell->callsOf("writeError"), IsEmpty());

    // The last text is one more than a short can hold. Below, -1 must not wrap round to 65535.
    for (const char* text : {"12a", " 1", "", "+-1", "1.5", "32768"}) {
        EXPECT_EQ(read(text, short{9}), 9) << text;
    }
    EXPECT_EQ(read("-1", std::uint16_t{9}), 9);
    EXPECT_FALSE(read("true", false));
    // Six texts from the loop and the two after it make eight. The message names the key, not the
    // text.
    EXPECT_THAT(shell->callsOf("writeError"),
                testing::AllOf(testing::SizeIs(8), testing::Each(ElementsAre(
                                                       engine::JavaValue{"ERROR: Invalid_argument [k]"s}))));
}

TEST_F(TimeTest, CountdownsChangeUnitsAtTheHourAndTheDay) {
    // Minutes and seconds up to 3599, then hours and minutes, then days and hours from 86400.
    // 1040400 is 12 days of 86400 plus 3600, so 12d:01h. Days are not padded.
    for (const auto& [seconds, text] : std::map<int, std::string>{{0, "00:00"},
                                                                  {3599, "59:59"},
                                                                  {3600, "01h:00m"},
                                                                  {86399, "23h:59m"},
                                                                  {86400, "1d:00h"},
                                                                  {1040400, "12d:01h"}}) {
        EXPECT_EQ(TimeUtils::formatTime(seconds), text);
    }
}

TEST_F(TimeTest, TheLocalDayTurnsAtLocalMidnight) {
    constexpr std::int64_t kSaturdayAt23 = 1'704'582'000;
    // Two hours ahead of 23:00 on Saturday is 01:00 on Sunday, so the weekday goes from 6 to 0 and
    // the day count rises by one.
    engine::Clock::set(kSaturdayAt23, /*zoneOffset=*/2 * 3600);

    EXPECT_EQ(TimeUtils::getDayOfWeek(TimeUtils::getUTCTime()), 6);
    EXPECT_EQ(TimeUtils::getDayOfWeek(TimeUtils::getLocalTime()), 0);
    EXPECT_EQ(TimeUtils::getDays(TimeUtils::getLocalTime()), TimeUtils::getDays(kSaturdayAt23) + 1);
}

TEST_F(TimeTest, TicksOnceASecond) {
    int ticks = 0;
    TimeUtils::nsUpdate.connect([&] { ++ticks; });
    TimeUtils::instance();
    // Half a second past the third tick, so that a frame more or less cannot change the count.
    step(3.5f);
    EXPECT_EQ(ticks, 3);
}

TEST(AppVersionTest, ReadsUpToTheFirstBadPartAndComparesByNumber) {
    // Fewer than three parts give zeros throughout. Otherwise reading stops at the first bad part:
    // 1.-2.3 keeps only the 1. Empty parts are skipped, a plus sign is accepted and a fourth part
    // is ignored.
    for (const auto& [text, normal] : TextPairs{{"2.134.1457", "02.134.1457"},
                                                {"1.2", "00.00.0000"},
                                                {"1.2.x", "01.02.0000"},
                                                {"1.-2.3", "01.00.0000"},
                                                {"3..4.+5.6", "03.04.0005"}}) {
        EXPECT_EQ(AppVersion{text}.toString(), normal) << text;
    }
    EXPECT_GT(AppVersion{"1.10.0"}, AppVersion{"1.9.99"});

    AppVersion version{"1.2.3"};
    // Parts that are not read keep their old values: 7 replaces 1, the x ends the reading, and 2
    // and 3 stay.
    version.reset("7.x.9");
    EXPECT_EQ(version, AppVersion{"7.2.3"});
}

TEST(EncodingTest, DigestsAndRandomHashesAreLowerCaseHex) {
    EXPECT_EQ(HashUtils::md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_THAT(HashUtils::createHash(40), testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_NE(HashUtils::createHash(40), HashUtils::createHash(40));
    // A negative length gives an empty text.
    EXPECT_EQ(HashUtils::createHash(-1), "");
}

TEST(EncodingTest, Base64PadsAndStopsAtTheFirstForeignCharacter) {
    // The last case holds zero bytes, which must not end the text, and yields both special
    // characters, the slash and the plus.
    for (const auto& [bytes, text] :
         TextPairs{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\0\xff\xfe\0"s, "AP/+AA=="}}) {
        EXPECT_EQ(base64_encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    EXPECT_EQ(base64_decode("Zm9vYg Zm9v"), "foob");
    // The fifth character carries only six bits, too few for a byte, and is dropped.
    EXPECT_EQ(base64_decode("Zm9vY"), "foo");
}

TEST(EncodingTest, UrlDecodingTurnsEvenAnEscapedPlusIntoASpace) {
    EXPECT_EQ(XmlUtils::urlEncode("a/b c~"), "a%2Fb%20c~");
    // Escapes are resolved before pluses are turned into spaces, so %2B ends up as a space too. A
    // lone percent sign at the end is kept.
    EXPECT_EQ(XmlUtils::urlDecode("a+b%2Bc%2F%"), "a b c/%");
}

TEST(UIUtilsTest, WritesRomanNumerals) {
    // The parts are M, CM, XC and IV, so the subtractive pairs are covered. Below zero there is
    // nothing to write.
    EXPECT_EQ(UIUtils::getRoman(1994), "MCMXCIV");
    EXPECT_EQ(UIUtils::getRoman(3449), "MMMCDXLIX");
    EXPECT_EQ(UIUtils::getRoman(-3), "");
}

TEST(KXStringsTest, ReplacesWithoutSearchingWhatItInserted) {
    EXPECT_EQ(KXStrings::Replace("x %s y %s", "%s", "1"), "x 1 y %s");
    // An empty search text matches at the start here, but ReplaceAll leaves the text alone.
    EXPECT_EQ(KXStrings::Replace("abc", "", "Z"), "Zabc");
    EXPECT_EQ(KXStrings::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    // Taking out the inner ab joins the outer letters into a new one, which is not searched again.
    EXPECT_EQ(KXStrings::ReplaceAll("aabb", "ab", ""), "ab");
    EXPECT_EQ(KXStrings::ReplaceAll("abc", "", "Z"), "abc");
}

TEST(KXStringsTest, SplitsWithoutEmptyPartsAndFormatsAnyLength) {
    // Any one character of the second argument is a separator. Combine, unlike this, keeps empty
    // parts, so the two do not undo each other.
    EXPECT_THAT(KXStrings::SplitString(";1||2;3;", "|;"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(KXStrings::SplitString("::", ":"), IsEmpty());
    EXPECT_EQ(KXStrings::Combine({"a", "", "c"}, ", "), "a, , c");

    const std::string huge(200'000, 'x');
    // A failed EXPECT_EQ would print both texts of some 200,000 characters.
    EXPECT_TRUE(KXStrings::StringWithFormat("%s-%02d", huge.c_str(), 7) == huge + "-07");
}

TEST(DepLinkTest, TheFirstCodeInOrderOfRankDecides) {
    // In the first link inb decides although it stands last. The cases share one instance, so the
    // two that expect no code also show that parsing clears the code before.
    for (const auto& [link, code] :
         TextPairs{{"tezmo://shp/inb", "inb"}, {"unl?lvl=3", ""}, {"x/buy2", "buy2"}, {"buy", ""}}) {
        DepLink::getInstance()->parse(link);
        EXPECT_EQ(DepLink::getInstance()->getCode(), code) << link;
    }
}

TEST(TouchManagerTest, EachRegistrationGoesAboveThoseStillHeld) {
    auto* touches = TouchManager::getInstance();
    constexpr int kBase = -536870912;
    // Only the addresses matter, as the keys of the registrations.
    const int objects[3]{};
    EXPECT_EQ(touches->getCurrentTouchPriority(), kBase);

    // Each registration goes one below the lowest still held, so these get base minus 1, 2 and 3.
    for (const int& object : objects) {
        touches->registerTopTouchPriority(&object);
    }
    touches->freeTouchPriority(&objects[1]);
    EXPECT_EQ(touches->getCurrentTouchPriority(), kBase - 3);
    // The second object is already gone, so the current priority falls past it to the first.
    touches->freeTouchPriority(&objects[2]);
    EXPECT_EQ(touches->getCurrentTouchPriority(), kBase - 1);

    EXPECT_EQ(touches->registerTopTouchPriority(&objects[0]), kBase - 2);
    // One call is enough although the object was registered twice: the second registration moved
    // it and did not add another.
    touches->freeTouchPriority(&objects[0]);
    EXPECT_EQ(touches->getCurrentTouchPriority(), kBase);
}
