#pragma once

#include <map>
#include <string>

// The text form of the settings files, and the scrambler of the backend client's files.
class Codec {
public:
    // Percent-encoding that leaves letters, digits and "-./_~" alone.
    static std::string encode(const std::string& text);
    static std::string decode(const std::string& text);

    // Appends the entries to the text as "key:value|key:value".
    static void convert(const std::map<std::string, std::string>& map, std::string& text);
    // Adds the text's entries to the map. A key that the map already holds keeps its value.
    static void convert(const std::string& text, std::map<std::string, std::string>& map);

    // Scrambles in place with the deployment's key; a second call restores the text. This keeps casual
    // eyes out of a file and is no encryption.
    static void transform(std::string& text);
};
