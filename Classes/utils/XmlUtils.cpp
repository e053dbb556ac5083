/*
 * Escapes URL text through curl, and wraps pugixml for callers that work with std::string. Nodes
 * are passed by value, yet they are light handles, so a change reaches the caller's document.
 * Reading an absent attribute or text gives an empty string rather than an error.
 */
#include "utils/XmlUtils.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

} // namespace

// Gives an empty string when curl cannot escape the text.
std::string XmlUtils::urlEncode(const std::string& text) {
    const CurlText escaped{curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free};
    return escaped ? escaped.get() : "";
}

std::string XmlUtils::urlDecode(const std::string& text) {
    int length = 0;
    const CurlText bytes{curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length),
                         curl_free};
    if (!bytes) {
        return {};
    }
    // The length is passed on because an escaped %00 puts a zero byte into the result, which would
    // otherwise end it early.
    std::string decoded(bytes.get(), length);
    std::ranges::replace(decoded, '+', ' ');
    return decoded;
}

// Overwrites an existing attribute, so repeated calls do not pile up duplicates.
void XmlUtils::setAttribute(pugi::xml_node node, const std::string& name, const std::string& value) {
    auto attribute = node.attribute(name.c_str());
    if (!attribute) {
        attribute = node.append_attribute(name.c_str());
    }
    attribute.set_value(value.c_str());
}

std::string XmlUtils::getAttribute(pugi::xml_node node, const std::string& name) {
    return node.attribute(name.c_str()).value();
}

Params XmlUtils::getAttributes(pugi::xml_node node) {
    Params attributes;
    for (const auto& attribute : node.attributes()) {
        attributes[attribute.name()] = attribute.value();
    }
    return attributes;
}

void XmlUtils::setTextContent(pugi::xml_node node, const std::string& text) {
    node.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// Reads the first text child only, so text appended after it is not returned.
std::string XmlUtils::getTextContent(pugi::xml_node node) {
    return node.child_value();
}

bool XmlUtils::parse(const std::string& text, pugi::xml_document& document) {
    if (document.load_buffer(text.data(), text.size())) {
        return true;
    }
    // The parser keeps whatever it read before the error.
    document.reset();
    return false;
}

// Unlike parse, this does not empty the document after a syntax error, so its content means
// nothing when the result is false.
bool XmlUtils::xmlReadFile(const std::string& path, pugi::xml_document& document) {
    return document.load_file(path.c_str());
}

bool XmlUtils::xmlSaveFile(const std::string& path, const pugi::xml_document& document) {
    return document.save_file(path.c_str());
}
