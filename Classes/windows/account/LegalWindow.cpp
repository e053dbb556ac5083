/*
 * Builds the pair of legal links for derived windows and opens pages in the browser. A tap runs
 * the link's handler, which takes its address from the deployment settings and passes it to
 * openPage; derived windows can call that with other pages.
 */
#include "windows/account/LegalWindow.h"

#include "dialogs/Kit.h"
#include "engine/platform/Deployment.h"
#include "utils/SystemUtils.h"

namespace {

constexpr kit::Ink kLinkInk{{46, 79, 203}, engine::kWhite};
constexpr engine::Size kLinkSize{250, 75};
constexpr float kFontSize = 42;
// A link is kept to the width of its underline, so that it stays clear of the word between the two.
constexpr float kUnderscoreWidth = 17.5f;

// The underline is a second label made of underscores. Their number also limits the text: 12 of
// them allow a width of 12 * 17.5 = 210, and 10 allow 175.
KXButton* link(const std::string& text, std::size_t underscores, engine::Callback onClick) {
    auto* button = kit::button("", kLinkSize, {text, kFontSize, kLinkInk}, std::move(onClick));
    button->getTextLabel()->fitTo(kit::size(kUnderscoreWidth * static_cast<float>(underscores), 0));
    place(button->getTextLabel(),
          kit::label(std::string(underscores, '_'), kFontSize, kLinkInk, {.box = kLinkSize}));
    return button;
}

} // namespace

void LegalWindow::openPage(const std::string& address) {
    kit::playInterfaceClick();
    SystemUtils::getInstance()->goToUrl(address);
}

void LegalWindow::addLegalLinks(const Texts& texts, float y) {
    // With those widths around -140 and 125, the texts end near -35 and 37, which leaves the
    // middle free.
    add(link(texts["btn_terms"], 12, {this, &LegalWindow::onClickTermsOfService}), {-140, y}, kit::kFront);
    add(kit::darkLabel("and", kFontSize, {.box = {650, 75}, .fit = {650, 340}}), {0, y}, kit::kAbovePlate);
    add(link(texts["btn_privacy"], 10, {this, &LegalWindow::onClickPolicy}), {125, y}, kit::kFront);
}

void LegalWindow::onClickTermsOfService() {
    openPage(engine::deployment().termsUrl);
}

void LegalWindow::onClickPolicy() {
    openPage(engine::deployment().privacyUrl);
}
