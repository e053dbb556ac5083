/*
 * Feeds randomly damaged copies of stored files, backend replies, package archives, level data and
 * shell messages to the code that reads them, inside a running game. The tests gather their seeds
 * first, then loop inputCount() times: the mutator picks and damages a seed, and a reader gets the
 * result. What a reader returns is mostly ignored, because refusing an input is as good as
 * accepting it; the game only has to survive. The fixture records what surrounds the data folder
 * before a test and compares it afterwards, so a reader that writes elsewhere fails the test too.
 */
#include "backend/net/NetContext.h"
#include "backend/net/RestCache.h"
#include "backend/rest/RestProcessor.h"
#include "backend/storage/Settings.h"
#include "backend/storage/Storage.h"
#include "backend/storage/UserManager.h"
#include "backend/storage/UserProfile.h"
#include "backend/stores/FriendManager.h"
#include "backend/stores/InboxManager.h"
#include "backend/stores/PackageManager.h"
#include "backend/stores/ScoreManager.h"
#include "backend/stores/ShopManager.h"
#include "com/iap/IAPStoreAndroid.h"
#include "com/sso/core/SSOFacebookProviderAndroid.h"
#include "desktop/Host.h"
#include "engine/platform/Deployment.h"
#include "game/TZGame.h"
#include "game/field/GPMatrix.h"
#include "state/content/PackageManager.h"
#include "state/content/ZipArchive.h"
#include "state/events/ButterflyChallenge.h"
#include "tests/com/Bridges.h"
#include "tests/fuzz/Mutator.h"
#include "tests/support/Player.h"
#include "tests/support/TempFolder.h"
#include "utils/Codec.h"
#include "utils/FileHelper.h"
#include "utils/LevelData.h"
#include "utils/LevelManager.h"
#include "utils/StoreUtils.h"
#include "utils/TZDataReader.h"
#include "utils/XmlUtils.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <random>

// Damaged copies of real input, fed to each of the game's readers of it.
namespace test {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::string bytes;
    EXPECT_TRUE(FileHelper::readData(file.string(), bytes)) << file;
    return bytes;
}

// Every name under the folder, to show that nothing was added or changed there.
std::map<fs::path, fs::file_time_type> listing(const fs::path& folder, const fs::path& except) {
    // Paths are compared as written, so the exception has to be spelled as the iterator yields it:
    // the folder joined with the name, without a trailing slash.
    std::map<fs::path, fs::file_time_type> names;
    for (auto entry = fs::recursive_directory_iterator{folder}; entry != fs::recursive_directory_iterator{};
         ++entry) {
        if (entry->path() == except) {
            // Keeps the iterator from descending, so neither the excepted folder nor its contents
            // reach the map, and changes in there go unnoticed.
            entry.disable_recursion_pending();
        } else {
            // Comparing two such maps shows added and removed names through the keys, and
            // rewritten files through the write times.
            names[entry->path()] = entry->last_write_time();
        }
    }
    return names;
}

// A returning player's game, whose every parser of outside input is fed damaged copies of real input. The
// game's only folder is its data folder: the working folder and the data folder's neighbours stay as they
// were.
class Fuzz : public testing::Test {
protected:
    // The members are built before this body runs, so the game has already been launched when the
    // working folder moves to the empty one. The wait comes before the snapshot so that what the
    // game does while starting is not taken for a change made by the test.
    Fuzz() {
        EXPECT_EQ(chdir(outside.path().c_str()), 0);
        game.wait(2);
        before = listing(dataFolder().parent_path(), dataFolder());
    }

    // Runs while all members are still alive, so the temporary folder exists and can be checked
    // for files written through a relative path.
    ~Fuzz() override {
        EXPECT_EQ(listing(dataFolder().parent_path(), dataFolder()), before);
        EXPECT_TRUE(fs::is_empty(outside.path()));
    }

    // Goes through the program folder because a relative path would be looked up in the empty
    // working folder.
    static fs::path content(const fs::path& name) { return desktop::Host::programFolder() / name; }

    // Lets what the input set off run, as a player's frames would.
    void settle() { game.step(2); }

    // The working folder during a test, which has to be empty at its end.
    TempFolder outside;
    std::map<fs::path, fs::file_time_type> before;
    Driver game{returning({.lastLevel = 30, .signedIn = true})};
    Mutator mutator;
};

// Damages the game's own stored files under the made-up user "fz" and opens them through the
// stores that work on such files.
TEST_F(Fuzz, StoredFiles) {
    const std::string folder = vyr::Storage::getInstance()->getRootPath();
    // The plain texts of the files that the game has stored so far.
    std::vector<std::pair<std::string, std::string>> stored;
    // The folder is read once, before the loop writes anything, so no damaged file becomes a seed.
    // Files that the storage cannot read are left out.
    for (const auto& entry : fs::directory_iterator{folder}) {
        std::string text;
        if (vyr::Storage::getInstance()->readData(entry.path().filename(), text)) {
            stored.emplace_back(entry.path().filename(), text);
        }
    }
    // Guards against a hollow test: with hardly any stored files, the loop would pass without
    // trying much.
    ASSERT_GE(stored.size(), 5u);
    const std::string user = vyr::UserManager::getUID();
    for (int input = 0; input < inputCount(); ++input) {
        const auto& [name, text] = stored[mutator.below(stored.size())];
        // The same kind of file, for a user of its own, so that the game's own files stay whole.
        const std::string kind = name.substr(name.find('_') == std::string::npos ? 0 : name.find('_'));
        // Made for either branch below, since the codec further down reads this text even when the
        // file itself was damaged instead.
        const std::string damaged = mutator.mutate({text});
        if (mutator.below(4) == 0) {
            // Damage to the sealed file itself, which the digest must catch.
            std::string bytes = readBytes(folder + name);
            // Written past the storage, so the bytes land on disk as they are. The path is put
            // together without a separator, so the root path has to end in one.
            FileHelper::saveData(folder + "fz" + kind, mutator.mutate({bytes}));
        } else {
            // Written through the storage, so the damage is in the text inside a properly stored
            // file and gets through to the parsers behind it.
            vyr::Storage::getInstance()->saveData("fz" + kind, damaged);
        }
        std::string read;
        vyr::Storage::getInstance()->readData("fz" + kind, read);

        std::map<std::string, std::string> values;
        Codec::convert(damaged, values);
        // Several of these objects are only constructed, so whatever they do with the user's files
        // happens in their constructors and destructors.
        vyr::ScoreManager scores{"fz"};
        scores.getLastLevel(0);
        scores.getKeysCount(0);
        scores.getScoreChecksum(0);
        vyr::RestCache queue{"fz"};
        vyr::FriendManager friends{"fz"};
        vyr::InboxManager inbox{"fz"};
        vyr::ShopManager shop{"fz"};
        vyr::PackageManager packages;
        // A profile, read by every type that the game reads its values as.
        vyr::Settings profile{"fz" + kind};
        profile.load_Internal();
        // The type of the default selects what the value is read as: int, 64-bit int, double, bool
        // or string. A value such as "abc" is thus asked for as a number too.
        for (const auto& [key, value] : profile.getValues()) {
            profile.get_Internal(key, 0);
            profile.get_Internal(key, std::int64_t{0});
            profile.get_Internal(key, 0.0);
            profile.get_Internal(key, false);
            profile.get_Internal(key, std::string{});
        }
        // Removed after each input, so that the next one of this kind does not find the file left
        // by the last.
        vyr::Storage::getInstance()->remove("fz" + kind);
    }
    // The game goes on with its own files, and saves them again.
    vyr::UserProfile::save();
    // The damaged files belonged to another user, so the signed-in user must still be there.
    EXPECT_NE(vyr::UserManager::getInstance()->getCurrentUser(), nullptr);
    settle();
}

// Calls the reply handlers directly with a damaged body, damaged headers and a status code drawn
// on its own, without any network.
TEST_F(Fuzz, BackendReplies) {
    using vyr::RestProcessor;
    using Handler = void (*)(RestProcessor::NetContext*);
    // Pairs each handler with a well-formed reply of its kind, so that most inputs get past the
    // first checks. A new handler needs only a row here.
    const std::vector<std::pair<Handler, Texts>> handlers = {
        {RestProcessor::getScores,
         {R"({"class":"score","properties":[{"stage":"12","score":3400,"earned":2},{"stage":1,"score":9,"earned":3}]})"}},
        {RestProcessor::processGetHighScores,
         {R"({"class":"highscore","properties":[{"stage":3,"scores":[{"user":"a","score":10},{"user":"b","score":"7"}]}]})"}},
        {RestProcessor::putScores, {R"({"class":["x","success"]})"}},
        {RestProcessor::processGetProducts,
         {R"({"class":["product","purchase"],"properties":{"products":[{"id":"tezmo.gold12500","type":"coins","props":{"coins":"12500"},"prices":[{"currency":"EUR","amount":1.99}]}],"purchases":[{"id":"bomb","quantity":3,"permanent":false}]}})"}},
        {RestProcessor::processMakePurchase,
         {R"({"class":"purchase_status","properties":{"status":"completed","failReason":"insufficient_coins"}})"}},
        {RestProcessor::postUser,
         {R"({"class":"user","properties":{"a":"","b":null,"c":5,"country_code":"FR"}})"}},
        {RestProcessor::processGetUserData,
         {R"({"class":"user","properties":{"ingameCoins":"500","lastLevel":"12","name":"Ann"}})"}},
        {RestProcessor::getSettings, {R"({"class":"settings","properties":{"lives":"5","x":"[1,2]"}})"}},
        {RestProcessor::getChallenge,
         {R"({"class":"bf-challenge","properties":{"level":"3","started":"9"}})"}},
        {RestProcessor::getIdentities,
         {R"({"class":"identity","properties":[{"provider":"fb","id":"42","account":"a"}]})"}},
        {RestProcessor::getGifts,
         {R"({"class":"gift","properties":[{"id":"1","from":"a","to":"b","type":"life","value":1,"status":0}]})"}},
        {RestProcessor::getRequests,
         {R"({"class":"request","properties":[{"id":"2","from":"a","to":"b","type":"life","status":1}]})"}},
        {RestProcessor::processGetUpdates,
         {R"({"class":"package","properties":[{"id":"p1","name":"n","key":"k","type":"levels","ver":"2.0","url":"https://127.0.0.1:1/p.zip"}]})"}},
        {RestProcessor::getBatch,
         {R"([{"requestId":1,"code":200,"body":{"class":"user","properties":{}}},{"requestId":32,"code":404,"body":{"class":"error","properties":{"code":"not_found.user"}}}])"}},
        {RestProcessor::headScores, {"HTTP/1.1 200 OK\r\nETag: \"abc\"\r\n\r\n"}},
    };
    Texts all;
    for (const auto& [handler, seeds] : handlers) {
        all.insert(all.end(), seeds.begin(), seeds.end());
    }
    // 200 fills three of the eleven places, so about 27 percent of the inputs count as plain
    // successes. The code does not depend on the body: an intact reply may come with 500, and a
    // broken one with 200.
    const std::uint16_t codes[] = {200, 200, 200, 201, 204, 304, 400, 404, 409, 500, 0};
    for (int input = 0; input < inputCount(); ++input) {
        const auto& [handler, seeds] = handlers[mutator.below(handlers.size())];
        // One input in eight starts from the seeds of all handlers, so a handler may get a reply
        // meant for another.
        const std::string reply = mutator.mutate(mutator.below(8) == 0 ? all : seeds);
        // Lives for one turn of the loop only, so a handler must not keep the pointer for work it
        // leaves to later frames.
        RestProcessor::NetContext context{vyr::HttpMethod::GET};
        context.setResponseCode(codes[mutator.below(std::size(codes))]);
        context.setResponseData(reply);
        // The same text serves as the headers, so the header parser is tried with JSON as well as
        // with real header lines.
        context.setResponseHeaders(vyr::RestClient::parseHeaders(reply));
        handler(&context);
    }
    // Work that the handlers put off to the game's frames runs here, after the last input.
    settle();
}

// An archive with entries whose names try to leave the folder.
std::string sneakyArchive(const fs::path& file) {
    zipFile archive = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    // One harmless name, then a step up, a step up hidden behind a subfolder, an absolute path and
    // a path with backslashes. Unpacked naively into "room/p/", both "../up.txt" and
    // "a/../../up2.txt" would land in "room".
    for (const char* name :
         {"ok.txt", "../up.txt", "a/../../up2.txt", "/tmp/absolute.txt", "a\\..\\..\\b.txt"}) {
        zipOpenNewFileInZip64(archive, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0);
        zipWriteInFileInZip(archive, "x", 1);
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's central directory, without which it cannot be opened, so the
    // bytes are read only afterwards.
    zipClose(archive, nullptr);
    return readBytes(file);
}

TEST_F(Fuzz, PackageArchives) {
    const fs::path packages = content("server-content/packages");
    const Texts archives = {readBytes(packages / "butterfly_garden.zip"),
                            readBytes(packages / "adventures.zip"),
                            sneakyArchive(dataFolder() / "sneaky.zip")};
    // An extra folder around the target "p", so that a file escaping by one level lands where the
    // test looks for it.
    const fs::path room = dataFolder() / "unpacked";
    for (int input = 0; input < inputCount(); ++input) {
        const std::string bytes = mutator.mutate(archives);
        fs::create_directories(room / "p");
        ZipArchive{bytes}.extractTo((room / "p/").string(), PackageManager::kUnpackBounds);
        // The target itself is excepted, so anything listed here was written beside it. The
        // input's number helps to find it again in a run with the same seed.
        EXPECT_THAT(listing(room, room / "p"), testing::IsEmpty()) << "input " << input;
        // Clears the target and its surroundings, so that a stray file is not blamed on the next
        // input.
        fs::remove_all(room);
    }
}

// The XML and JSON inside packages, each read where the game reads it.
TEST_F(Fuzz, PackageTexts) {
    // One folder takes the contents of all three archives; the seeds are picked out of it by file
    // name.
    const fs::path unpacked = dataFolder() / "texts";
    for (const char* archive : {"butterfly_garden.zip", "offer_1_treasure_trove.zip", "adventures.zip"}) {
        ZipArchive{readBytes(content("server-content/packages") / archive)}.extractTo(
            (unpacked / "").string(), PackageManager::kUnpackBounds);
    }
    // Read into memory before the loop, which overwrites this very file; otherwise the damage
    // would pile up from input to input.
    const Texts designs = {readBytes(unpacked / "data.xml")};
    const Texts levels = {readBytes(unpacked / "levels.xml"), readBytes(content("assets/Data/levels.xml"))};
    const Texts configs = {readBytes(unpacked / "config.json"), readBytes(unpacked / "bonusInfo.json")};

    const auto butterflies =
        PackageManager::getInstance()->getPackages(PackageManager::PackageType::BUTTERFLY);
    ASSERT_FALSE(butterflies.empty());
    const std::string config =
        PackageManager::getInstance()->getPackagePath(butterflies.front()) + "config.json";
    // The loop damages the config of an installed package in place, so the intact text is kept to
    // be put back at the end.
    const std::string original = readBytes(config);
    for (int input = 0; input < inputCount(); ++input) {
        FileHelper::saveData((unpacked / "data.xml").string(), mutator.mutate(designs));
        TZDataReader design;
        // The result is not looked at and the getters are called regardless, so they have to cope
        // with a design that failed to load.
        design.loadXML("/data.xml", unpacked.string());
        design.getParameterFile("banner");
        design.getTranslation();
        design.getPositionForLevel(mutator.below(30));

        pugi::xml_document document;
        if (XmlUtils::parse(mutator.mutate(levels), document)) {
            for (const auto& element : document.select_nodes("container/levels/level")) {
                const LevelData level{1, 1, element.node()};
                // Asks for keys from -1 to 2, so a key below the first is tried as well.
                level.getScoreByKey(mutator.below(4) - 1);
                level.getCoinsByKey(mutator.below(4) - 1);
            }
        }

        FileHelper::saveData(config, mutator.mutate(configs));
        ButterflyChallenge::getInstance()->refresh();
    }
    // Put back and read again before the last frames, so that the game goes on with an intact
    // package.
    FileHelper::saveData(config, original);
    ButterflyChallenge::getInstance()->refresh();
    settle();
}

// Level bodies and their attributes, each played for a few frames.
TEST_F(Fuzz, LevelBodies) {
    pugi::xml_document original;
    ASSERT_TRUE(XmlUtils::parse(readBytes(content("assets/Data/levels.xml")), original));
    Texts bodies;
    Texts attributes;
    for (const auto& element : original.select_nodes("container/levels/level")) {
        bodies.push_back(element.node().text().get());
        // The values of all attributes share one pool, so a level's "coins" may be made from what
        // was a "tutorial" or a "scores".
        for (const pugi::xml_attribute attribute : element.node().attributes()) {
            attributes.push_back(attribute.value());
        }
    }
    // Collects each character used in the real bodies once, leaving out white space. Stray bytes
    // then mostly remain characters that a body may hold. The cast is needed because isspace is
    // undefined for negative values.
    for (const std::string& body : bodies) {
        for (const char letter : body) {
            if (!std::isspace(static_cast<unsigned char>(letter)) &&
                mutator.letters.find(letter) == std::string::npos) {
                mutator.letters += letter;
            }
        }
    }
    pugi::xml_document damaged;
    pugi::xml_node list = damaged.append_child("container").append_child("levels");
    for (int input = 0; input < inputCount(); ++input) {
        pugi::xml_node level = list.append_child("level");
        // The level's number is left undamaged, because the second loop looks the levels up by it.
        level.append_attribute("level") = input;
        for (const char* name : {"killer_count", "scores", "coins", "tutorial", "rec", "ver"}) {
            // Leaves out each attribute in one case of five, so that missing ones are tried too.
            if (mutator.below(5) != 0) {
                level.append_attribute(name) = mutator.mutate(attributes).c_str();
            }
        }
        std::string body = mutator.mutate(bodies);
        // Most get whole rows, or the game would refuse nearly all of them before placing a bubble.
        if (mutator.below(4) != 0) {
            // White space goes first, so that the padding below only has to complete the last row.
            std::erase_if(body, [](char letter) { return std::isspace(static_cast<unsigned char>(letter)); });
            // A group left open takes the first of these as its parameters.
            for (int cell = 0;
                 cell < 2 * GPMatrix::kColumns && GPCore::parseBody(body).size() % GPMatrix::kColumns != 0;
                 ++cell) {
                body += cell == 0 ? ")0" : "0";
            }
        }
        // Passed as a C string, so a stray zero byte ends the body there.
        level.text() = body.c_str();
    }
    // A damaged level may name a lesson that does not exist; its text is looked for, and not found.
    game.expectMissing(engine::AssetKind::Text, "tutorials/*");
    const std::string file = (dataFolder() / "levels.xml").string();
    ASSERT_TRUE(damaged.save_file(file.c_str()));
    // A map played by the main map's rules, which no content uses.
    constexpr std::uint16_t kMapId = 9;
    ASSERT_TRUE(LevelManager::getInstance()->tryLoadLevels(kMapId, file, 10));
    for (int input = 0; input < inputCount(); ++input) {
        // Levels that the game refuses give no scene and are skipped.
        if (engine::Scene* scene = TZGame::scene(kMapId, static_cast<std::uint16_t>(input))) {
            game.showScene(scene);
            // Frames run before the tap so that the level is under way when it comes, and after it
            // so that its effects are played too.
            game.step(3);
            game.tap({engine::winSize().width / 2, engine::winSize().height / 3});
            game.step(3);
        }
        game.showScene();
    }
}

// Calls the entry points that the shell uses with damaged messages, words and numbers, one random
// call per input.
TEST_F(Fuzz, ShellMessages) {
    // Written by hand, as the shell's messages are: a profile, a list of friends, and a list of products.
    const std::string profile = field(1, "10001") + field(2, "Ann Example") +
                                field(3, "https://127.0.0.1:1/avatars/a.png") + field(4, "en_GB");
    const std::string friends = field(1, profile) + field(1, field(1, "10002") + field(2, "Bo"));
    const std::string amount = "\x21\xae\x47\xe1\x7a\x14\xae\xef\x3f";
    const std::string products =
        field(1, field(1, "tezmo.gold12500") + field(2, "$0.99") + field(3, "USD") + amount);
    // All three kinds share one pool, so the reader of products may be handed a list of friends.
    const Texts messages = {profile, friends, products};
    const Texts words = {"tezmo.gold12500", "token", "{\"orderId\":\"1\"}", ""};
    const Texts deployments = {
        R"({"apiUrl":"https://127.0.0.1:1","authUrl":"https://127.0.0.1:2","salt":"s"})",
        R"({"scramblerKey":"0123456789","termsUrl":"https://tezmo.example/t"})", "{}"};

    for (int input = 0; input < inputCount(); ++input) {
        const std::string bytes = mutator.mutate(messages);
        switch (mutator.below(7)) {
        case 0: IAPStoreAndroid::getInstance()->native_onProducts(bytes); break;
        case 1: {
            const std::string productId = mutator.mutate(words);
            const std::string payload = mutator.mutate(words);
            // Cast from 0 to 3 without regard to which values the enumeration names.
            const auto status = static_cast<IAPStoreAndroid::PurchaseStatus>(mutator.below(4));
            IAPStoreAndroid::getInstance()->native_onPurchase(productId, payload, status);
            break;
        }
        case 2:
            SSOFacebookProviderAndroid::getInstance()->native_onSignIn(mutator.mutate(words), bytes);
            break;
        case 3: SSOFacebookProviderAndroid::getInstance()->native_onLoadFriends(bytes); break;
        case 4: {
            const int status = mutator.below(5) - 1;
            // Both bounds run from -10 to 109 and are drawn separately, so the lower may exceed
            // the upper, as in 80 and 20.
            const int lower = mutator.below(120) - 10;
            const int upper = mutator.below(120) - 10;
            StoreUtils::postAgeRangeResponse(status, lower, upper);
            break;
        }
        case 5: StoreUtils::postUpdateAvailable(mutator.below(2) == 0); break;
        default:
            // The settings that the shell hands over at the start, each taken whole or refused whole.
            try {
                // New settings for each input, so a refused one leaves nothing behind. Only
                // std::invalid_argument counts as a refusal; any other exception fails the test.
                engine::Deployment settings;
                settings.overrideFrom(mutator.mutate(deployments));
            } catch (const std::invalid_argument&) {
            }
        }
        // One frame per message, so that its effects mix with those of the next, as they may in
        // play.
        game.step();
    }
    game.wait(2);
}

} // namespace
} // namespace test
