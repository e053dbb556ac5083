/*
 * Checks which language is chosen, how texts are found in it and what a switch does. The fixture
 * writes a full English file, a small nn file and a de file that does not parse. A test sets the
 * device locale through the scripted shell, takes the instance and reads texts from its
 * dictionaries. English is what remains when the device's own language cannot be loaded.
 */
#include "utils/Localization.h"

#include "tests/utils/Sandbox.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LocalizationTest : public Sandbox {
protected:
    LocalizationTest() {
        write("Languages/en.xml", R"(<container>
            <shop title="Shop"/><shop title="Second"/><hints hint_1="Hint"/>
            <mobile><windows><shop title="Window"/></windows><app_requests><life text="Help"/></app_requests></mobile>
            <locations><location_2 location_name="Falls"/></locations>
            <extras><extra_9 name="Bomb"/></extras><tutorials><tutorial_3 text="Aim"/></tutorials>
        </container>)");
        write("Languages/nn.xml", R"(<container><shop title="Butikk"/></container>)");
        write("Languages/de.xml", R"(<container><shop title="Laden"/><broken)");
    }

    // The answer must be in the table before the instance is asked for, since the device locale
    // decides the language it starts with.
    Localization* startOn(const std::string& deviceLocale) {
        shell->answers["getLocale"] = deviceLocale;
        return Localization::getInstance();
    }
};

struct DeviceLanguageTest : LocalizationTest,
                            testing::WithParamInterface<std::pair<const char*, const char*>> {};

} // namespace

TEST_P(DeviceLanguageTest, IsTakenOnlyWhenItsFileLoads) {
    const auto [device, title] = GetParam();
    EXPECT_EQ(startOn(device)->getPopupDictionary("shop")["title"], title);
}

// nb_NO is served by the nn file. The de file has a readable title before its broken element, yet
// none of it is used, and ja and fr have no file at all.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceLanguageTest,
                         testing::Values(std::pair{"nb_NO", "Butikk"}, std::pair{"ja", "Shop"},
                                         std::pair{"de_AT", "Shop"}, std::pair{"fr", "Shop"}));

TEST_F(LocalizationTest, FindsEachKindOfSection) {
    const auto* texts = startOn("en");
    EXPECT_EQ(texts->getMobileWindowDictionary("shop")["title"], "Window");
    EXPECT_EQ(texts->getMobileAppRequestDictionary("life")["text"], "Help");
    EXPECT_EQ(texts->getLocationDictionary(2)["location_name"], "Falls");
    // A section that does not exist gives this fixed text, whereas a missing key in a known
    // section gives the key itself.
    EXPECT_EQ(texts->getLocationDictionary(999)["location_name"], "<NOT FOUND>");
    EXPECT_EQ(texts->getExtrasDictionary(9)["name"], "Bomb");
    EXPECT_EQ(texts->getTutorialsDictionary(3)["text"], "Aim");
    EXPECT_EQ(texts->getHintsDictionary()["hint_1"], "Hint");
}

TEST_F(LocalizationTest, ShowingAKeyIsAMissButProbingIsNot) {
    const Texts texts = startOn("en")->getMobileWindowDictionary("shop");
    EXPECT_FALSE(texts.has("buy"));
    EXPECT_THAT(misses, IsEmpty());

    EXPECT_EQ(texts["buy"], "buy");
    // The miss is reported with its full path, and only for the lookup that would show the text,
    // not for has().
    EXPECT_THAT(misses, ElementsAre("mobile/windows/shop/buy"));
}

TEST_F(LocalizationTest, OnlyASuccessfulSwitchChangesAnythingAndIsAnnounced) {
    auto* texts = startOn("en");
    std::vector<std::string> announced;
    // The title is read inside the handler, which proves that the new texts are in place before
    // the signal goes out.
    Localization::nsUpdate.connect([&] { announced.push_back(texts->getPopupDictionary("shop")["title"]); });

    EXPECT_TRUE(texts->switchLocale("en_GB"));
    for (const char* code : {"ja", "de", "fr", ""}) {
        EXPECT_FALSE(texts->switchLocale(code)) << code;
    }
    EXPECT_TRUE(texts->reloadLocale());
    EXPECT_TRUE(texts->switchLocale("nb"));

    // Three calls succeed but two are announced, so one of the two that stay on English is silent.
    // The four failed switches add nothing.
    EXPECT_THAT(announced, ElementsAre("Shop", "Butikk"));
    EXPECT_EQ(texts->getActiveLocale().code, "nn");
}
