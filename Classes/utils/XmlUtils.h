#pragma once

#include "utils/Params.h"

#include <pugixml.hpp>

#include <string>

// URL escaping, and conveniences over XML documents.
class XmlUtils {
public:
    static std::string urlEncode(const std::string& text);
    // Turns every "+" into a space, even one that was escaped.
    static std::string urlDecode(const std::string& text);

    static void setAttribute(pugi::xml_node node, const std::string& name, const std::string& value);
    static std::string getAttribute(pugi::xml_node node, const std::string& name);
    static Params getAttributes(pugi::xml_node node);

    // Appends a text child; earlier children stay.
    static void setTextContent(pugi::xml_node node, const std::string& text);
    static std::string getTextContent(pugi::xml_node node);

    // The document is left empty when the text does not parse.
    static bool parse(const std::string& text, pugi::xml_document& document);
    static bool xmlReadFile(const std::string& path, pugi::xml_document& document);
    static bool xmlSaveFile(const std::string& path, const pugi::xml_document& document);
};
