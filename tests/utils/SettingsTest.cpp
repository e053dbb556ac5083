/*
 * Checks the text form of maps, its scrambling, and the settings kept in that form. The codec
 * tests need no files. The settings tests use the sandbox's data folder, where saves go through
 * FileWriter, so each test calls finish() before it looks at the disk.
 */
#include "tests/utils/Sandbox.h"
#include "utils/Codec.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/GSettings.h"

using namespace std::string_literals;
using TextValue::Map;

using SettingsTest = Sandbox;

TEST(CodecTest, EscapesSeparatorsSoThatAnyMapComesBack) {
    const Map map{{"a b", "x|y:/\xe9+%"}, {"k-._~", ""}, {"z", "\x01\x7f\xff"}};
    std::string text;
    Codec::convert(map, text);
    // Separators, spaces, plus and percent signs and bytes outside plain ASCII turn into
    // upper-case hex, while a slash stays as it is.
    EXPECT_EQ(text, "a%20b:x%7Cy%3A/%E9%2B%25|k-._~:|z:%01%7F%FF");

    Map read;
    Codec::convert(text, read);
    EXPECT_EQ(read, map);
}

TEST(CodecTest, ReadsWhatItCanOfADamagedText) {
    // A key already in the map is kept, and of two equal keys in the text the first wins. Parts
    // without a colon are skipped. In b::3:4 the value is 3. A plus reads as a space and %zz as a
    // zero byte, but an escape cut off by the end stays as written.
    Map read{{"held", "kept"}};
    Codec::convert("held:new||junk|a:1|a:2|b::3:4|:5|c:+%41%zz|d:%4|e:%", read);
    EXPECT_EQ(
        read,
        (Map{{"held", "kept"}, {"a", "1"}, {"b", "3"}, {"", "5"}, {"c", " A\0"s}, {"d", "%4"}, {"e", "%"}}));
}

// Players' files are only readable for as long as this holds.
TEST(CodecTest, ScramblesWithTheDefaultKeyRepeated) {
    // Zero bytes bring out the key itself, and twelve of them are enough to show it starting over
    // after ten.
    std::string text(12, '\0');
    Codec::transform(text);
    EXPECT_EQ(text, "Tz7#obeL!kTz");
    // The same call undoes the scrambling.
    Codec::transform(text);
    EXPECT_EQ(text, std::string(12, '\0'));
}

TEST_F(SettingsTest, TheFirstRunHasDefaultsAndSavesEachChangeAtOnce) {
    EXPECT_TRUE(GSettings::isFirstLoad());
    EXPECT_FLOAT_EQ(GSettings::getMusicVolume(), 0.7f);

    GSettings::setEffectVolume(0.7f);
    GSettings::setMovement(1);
    FileWriter::getInstance()->finish();
    // The music volume was only read, so it is not stored. The first_load entry is written
    // although no setter here names it, and it makes the next run a later one.
    EXPECT_EQ(FileHelper::getFileContent(data + "tz-config/gsetting.bin"),
              "effect_volume:0.7|first_load:0|movement:1");
}

TEST_F(SettingsTest, ALaterRunReadsTheFileAndFallsBackOnBadValues) {
    // Must be there before the first call to GSettings. The part without a colon does not stop the
    // reading, and a volume that is no number gives the default.
    write(data + "tz-config/gsetting.bin", "first_load:0|garbage|music_volume:0.25|effect_volume:loud");

    EXPECT_FALSE(GSettings::isFirstLoad());
    EXPECT_FLOAT_EQ(GSettings::getMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(GSettings::getEffectVolume(), 0.7f);
}

TEST_F(SettingsTest, AFailedWriteIsMadeUpForByTheNextSaveAndOnlyThatOne) {
    struct Store : SettingsBase {
        Store() : SettingsBase("later/store.bin", /*autosave=*/true) {}
        using SettingsBase::put_Internal;
        using SettingsBase::save_Internal;
    } store;
    const std::string file = data + "tz-config/later/store.bin";

    store.put_Internal("k", 1);
    // The folder is still missing, so this write fails. Without the wait, the folder could be made
    // first and the write would succeed.
    FileWriter::getInstance()->finish();
    FileHelper::createDirectory(data + "tz-config/later");
    // Nothing has changed since, but the failed write is still owed. Once it is made up for, the
    // save further down writes nothing, and the removed file stays away.
    store.save_Internal();
    FileWriter::getInstance()->finish();
    EXPECT_EQ(FileHelper::getFileContent(file), "k:1");

    FileHelper::remove(file);
    store.save_Internal();
    FileWriter::getInstance()->finish();
    EXPECT_FALSE(FileHelper::isFileExist(file));
}
