#include "windows/settings/TZWindowFeedback.h"

#include "dialogs/Kit.h"
#include "engine/web/WebView.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "ui/KXStrings.h"
#include "utils/Base64.h"
#include "utils/FileHelper.h"
#include "utils/Logger.h"
#include "utils/XmlUtils.h"

using engine::WebView;

namespace {

using Pair = std::pair<const char*, const char*>;

// The page's placeholders, and the keys of their texts.
constexpr Pair kCaptions[]{
    {"%NAME_LABEL%", "name"},     {"%EMAIL_LABEL%", "email"},
    {"%TYPE_LABEL%", "subject"},  {"%MESSAGE_LABEL%", "message"},
    {"%SUBMIT_LABEL%", "submit"}, {"%INFO_LABEL%", "disclaimer"},
    {"%THANKYOU_MESSAGE%", "ok"}, {"%suggestions%", "suggestions"},
    {"%thanks%", "thanks"},       {"%payment_issue%", "payment_issue"},
    {"%levels%", "levels"},       {"%friends%", "friends"},
    {"%loading%", "loading"},     {"%unlock%", "unlock"},
    {"%orbs%", "orbs"},
};

// The form's fields, and those of the report that they fill.
constexpr Pair kReportFields[]{
    {"name", "userInfo"}, {"email", "email"},     {"type", "messageType"},
    {"type", "subject"},  {"message", "message"},
};

// The ampersand comes first, since the other replacements bring more.
constexpr Pair kEntities[]{{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}};

std::string escapedForHtml(std::string text) {
    for (const auto& [character, entity] : kEntities) {
        text = KXStrings::ReplaceAll(std::move(text), character, entity);
    }
    return text;
}

// urlDecode makes a space of an escaped plus sign too, so it only gets what lies between those.
std::string decoded(const std::string& field) {
    constexpr std::string_view kPlus = "%2B";
    std::string rest = KXStrings::ReplaceAll(field, "%2b", "%2B");
    std::string text;
    for (std::size_t plus = rest.find(kPlus); plus != std::string::npos; plus = rest.find(kPlus)) {
        text += XmlUtils::urlDecode(rest.substr(0, plus)) + '+';
        rest.erase(0, plus + kPlus.size());
    }
    return text + XmlUtils::urlDecode(rest);
}

// Empty fields are left out, so that the report's defaults stand in for them.
Params reportOf(const std::string& address) {
    Params report;
    for (const std::string& field : KXStrings::SplitString(address, "?&")) {
        const std::size_t equals = field.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string name = decoded(field.substr(0, equals));
        const std::string value = decoded(field.substr(equals + 1));
        for (const auto& [formField, reportField] : kReportFields) {
            if (name == formField && !value.empty()) {
                report[reportField] = value;
            }
        }
    }
    report["log"] = base64_encode(Logger::getLog());
    return report;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

bool TZWindowFeedback::init(engine::Callback onClosed) {
    initFrame({840, 660}, std::move(onClosed));
    setTitle("");
    // A web view cannot fade.
    fadeEnabled = false;
    statusLabel =
        place(this, kit::darkLabel("", 42, {.box = {650, 160}, .fit = {650, 0}}), {0, 0}, kit::kAbovePlate);
    return true;
}

void TZWindowFeedback::open() {
    TZDialogWindow::open();
    texts = kit::windowTexts("feedback");
    setTitle(texts["title"]);
    statusLabel->setString(texts["please_wait"]);

    auto* form = WebView::create();
    // A message box above the form must get its own touches.
    form->listenForTouches(getDialogTouchPriority(), /*swallows=*/true);
    form->setContentSize(kit::size(700, 540));
    form->setBackgroundTransparent();
    form->setScalesPageToFit(true);
    form->loadHtml(filledForm());
    form->setScriptScheme("http");
    form->setOnFinishedLoading([this](WebView*, const std::string&) { statusLabel->setVisible(false); });
    form->setOnScriptCallback(
        [this](WebView* view, const std::string& address) { onSubmit(*view, address); });
    place(this, form, {0, -10});
}

std::string TZWindowFeedback::filledForm() const {
    std::string page = FileHelper::getFileContent("Html/feedback_form.html");
    const auto fill = [&page](const char* placeholder, const std::string& text) {
        page = KXStrings::ReplaceAll(std::move(page), placeholder, text);
    };
    for (const auto& [placeholder, key] : kCaptions) {
        fill(placeholder, texts[key]);
    }
    fill("%NAME_VALUE%", escapedForHtml(UserProfile::getInstance()->getName()));
    fill("%EMAIL_VALUE%", escapedForHtml(UserProfile::getInstance()->getEmail()));
    fill("%MESSAGE_VALUE%", "");
    return page;
}

void TZWindowFeedback::onSubmit(Node& form, const std::string& address) {
    const Params report = reportOf(address);
    // A web view cannot say why it holds a form back, so the page lets every form through to be told here.
    if (isBlank(report.get("message", ""))) {
        return kit::showMessage(texts["no_message"]);
    }
    // A report is not kept for later, so the player's words stay in the form.
    if (!GState::getInstance()->isOnline()) {
        return kit::showNoNetwork();
    }
    GState::getInstance()->sendFeedback(report);
    statusLabel->setString(texts["ok"]);
    statusLabel->setVisible(true);
    form.removeFromParent();
}
