#pragma once

#include "utils/Texts.h"

#include <pugixml.hpp>
#include <sigc++/signal.h>

#include <string>
#include <vector>

// Keeps the active language's file in memory and hands out its texts by section.
class Localization {
public:
    struct LocaleInfo {
        // Also the name of the language file.
        std::string code;
        // The device languages that select this one, separated by commas.
        std::string deviceCodes;
        std::string name;

        bool empty() const { return code.empty(); }
    };

    // In the order of the settings window's list.
    static const std::vector<LocaleInfo> locales;
    // Emitted after the active language changed or was read again.
    static inline sigc::signal<void()> nsUpdate;

    // Starts in the device's language, or else in English.
    static Localization* getInstance();

    // The first language whose code or device codes contain the text; empty when there is none.
    static LocaleInfo findLocale(const std::string& code);
    static bool loadLocale(const LocaleInfo& info, pugi::xml_document& document);

    // True when the language is active afterwards. A region, as in "de_AT", is ignored.
    bool switchLocale(const std::string& code);
    bool reloadLocale();
    const LocaleInfo& getActiveLocale() const { return activeLocale; }

    Texts getPopupDictionary(const std::string& name) const;
    Texts getMobileWindowDictionary(const std::string& name) const;
    Texts getMobileAppRequestDictionary(const std::string& name) const;
    Texts getLocationDictionary(int location) const;
    Texts getExtrasDictionary(int extra) const;
    Texts getTutorialsDictionary(int tutorial) const;
    Texts getHintsDictionary() const;

private:
    Localization();

    bool activate(const LocaleInfo& info);
    Texts section(const std::string& parent, const std::string& name) const;

    LocaleInfo activeLocale;
    pugi::xml_document activeDocument;
};
