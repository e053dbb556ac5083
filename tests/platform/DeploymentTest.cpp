/*
 * Feeds JSON texts to Deployment::overrideFrom and checks that a good one replaces just the named
 * settings, while a faulty one throws and changes nothing. A last test ties the default salt to
 * the backend's.
 */
#include "engine/platform/Deployment.h"

#include "server/Server.h"

#include <gmock/gmock.h>

namespace {

using engine::Deployment;

TEST(Deployment, TakesWhatIsNamedAndKeepsTheRest) {
    Deployment settings;
    settings.overrideFrom(R"({"apiUrl": "https://a.test", "authUrl": "https://b.test", "salt": "pepper"})");

    EXPECT_EQ(settings.apiUrl, "https://a.test");
    EXPECT_EQ(settings.authUrl, "https://b.test");
    EXPECT_EQ(settings.salt, "pepper");
    EXPECT_EQ(settings.scramblerKey, Deployment{}.scramblerKey);
}

TEST(Deployment, RefusesAFaultyFileWholeAndNamesTheFault) {
    // Each pair holds a text and a piece of the message it must cause. The two URLs depend on each
    // other: apiUrl without authUrl is refused, as is a plain http address or a closing slash.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"caFile": "x")", "JSON object"},
        {R"(["caFile"])", "JSON object"},
        {R"({"caFile": "x", "sallt": "y"})", "sallt"},
        {R"({"caFile": "x", "salt": 7})", "salt"},
        {R"({"caFile": "x", "scramblerKey": ""})", "10 bytes"},
        {R"({"caFile": "x", "termsUrl": "file:///etc/passwd"})", "termsUrl"},
        {R"({"caFile": "x", "apiUrl": "http://a.test", "authUrl": "https://b.test"})", "https://"},
        {R"({"caFile": "x", "apiUrl": "https://a.test/", "authUrl": "https://b.test"})", "final"},
        {R"({"caFile": "x", "apiUrl": "https://a.test"})", "together"},
    };
    for (const auto& fault : cases) {
        Deployment settings;
        EXPECT_THAT([&] { settings.overrideFrom(fault.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(fault.second)))
            << fault.first;
        // The objects name caFile ahead of their fault, so a setting applied before the whole text
        // was checked would show here.
        EXPECT_EQ(settings.caFile, "") << fault.first;
    }
}

// The stand-in backend keeps its own copy, since it shares no code with the game.
TEST(Deployment, SaltIsTheStandInBackendsDefault) {
    EXPECT_EQ(Deployment{}.salt, server::kDefaultSalt);
}

} // namespace
