/*
 * Picks the start language when the single instance is built, then answers lookups from the one
 * parsed document it holds. A switch or reload goes through activate(), which replaces the
 * document and the active language together and then emits nsUpdate. The dictionary getters build
 * a path and hand it to section(), which reads the attributes of one element below the file's
 * container element.
 */
#include "utils/Localization.h"

#include "utils/FileHelper.h"
#include "utils/SystemUtils.h"
#include "utils/XmlUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

std::string withoutRegion(const std::string& code) {
    return code.substr(0, 2);
}

} // namespace

const std::vector<Localization::LocaleInfo> Localization::locales = {
    {"cs", "cs", "Czech"},        {"da", "da", "Danish"},  {"de", "de", "German"},
    {"en", "en", "English"},      {"es", "es", "Spanish"}, {"fi", "fi", "Finnish"},
    {"fr", "fr", "French"},       {"it", "it", "Italian"}, {"nl", "nl", "Dutch"},
    {"nn", "nn,nb", "Norwegian"}, {"pl", "pl", "Polish"},  {"pt", "pt", "Portuguese"},
    {"ro", "ro", "Romanian"},     {"ru", "ru", "Russian"}, {"sv", "sv", "Swedish"},
    {"tr", "tr", "Turkish"},
};

Localization* Localization::getInstance() {
    static Localization instance;
    return &instance;
}

Localization::Localization()
    : activeLocale(findLocale(withoutRegion(SystemUtils::getInstance()->getLocale()))) {
    if (!loadLocale(activeLocale, activeDocument)) {
        activeLocale = findLocale("en");
        loadLocale(activeLocale, activeDocument);
    }
}

Localization::LocaleInfo Localization::findLocale(const std::string& code) {
    // A match may lie anywhere in the text: "nb" is found in "nn,nb" and gives Norwegian, whose
    // file is nn.xml.
    const auto found = std::ranges::find_if(locales, [&](const LocaleInfo& info) {
        return info.code.find(code) != std::string::npos || info.deviceCodes.find(code) != std::string::npos;
    });
    // An empty text is found in every string and would pick the first entry, Czech, so it is ruled
    // out here.
    return code.empty() || found == locales.end() ? LocaleInfo{} : *found;
}

bool Localization::loadLocale(const LocaleInfo& info, pugi::xml_document& document) {
    // Cleared before the check, so that even an empty entry does not leave earlier texts in the
    // document.
    document.reset();
    return !info.empty() &&
           XmlUtils::parse(FileHelper::getFileContent("Languages/" + info.code + ".xml"), document);
}

bool Localization::switchLocale(const std::string& code) {
    const std::string language = withoutRegion(code);
    return language == activeLocale.code || activate(findLocale(language));
}

bool Localization::reloadLocale() {
    return activate(findLocale(activeLocale.code));
}

bool Localization::activate(const LocaleInfo& info) {
    // Parsed into a local document first, so a file that cannot be read leaves the active language
    // and its texts as they were.
    pugi::xml_document document;
    if (!loadLocale(info, document)) {
        return false;
    }
    activeDocument = std::move(document);
    activeLocale = info;
    // Emitted last, so that listeners asking for texts already get the new ones.
    nsUpdate.emit();
    return true;
}

Texts Localization::getPopupDictionary(const std::string& name) const {
    return section("", name);
}

Texts Localization::getMobileWindowDictionary(const std::string& name) const {
    return section("mobile/windows/", name);
}

Texts Localization::getMobileAppRequestDictionary(const std::string& name) const {
    return section("mobile/app_requests/", name);
}

Texts Localization::getLocationDictionary(int location) const {
    const std::string name = fmt::format("location_{}", location);
    const Texts texts = section("locations/", name);
    // When the section for location 12 comes back empty, the same path, locations/location_12,
    // carries a placeholder name and a price of 0.
    return texts.empty() ? Texts{"locations/" + name, {{"location_name", "<NOT FOUND>"}, {"price", "0"}}}
                         : texts;
}

Texts Localization::getExtrasDictionary(int extra) const {
    return section("extras/", fmt::format("extra_{}", extra));
}

Texts Localization::getTutorialsDictionary(int tutorial) const {
    return section("tutorials/", fmt::format("tutorial_{}", tutorial));
}

Texts Localization::getHintsDictionary() const {
    return section("", "hints");
}

Texts Localization::section(const std::string& parent, const std::string& name) const {
    // Without this check an empty name would address the parent element itself instead of a
    // section.
    if (name.empty()) {
        return {};
    }
    const std::string path = parent + name;
    return {path,
            XmlUtils::getAttributes(activeDocument.first_element_by_path(("/container/" + path).c_str()))};
}
