/*
 * Shows a local web page with a sharing choice inside a dialog and keeps the choice when Save is
 * pressed. The frame, waiting text and button are built first; opening the window then copies the
 * stored choice into shareInfo, writes it into the page and loads it. The page answers by
 * navigating: its addresses either change shareInfo or open another page. The profile is written
 * from shareInfo on Save alone.
 */
#include "windows/account/PopShareInfo.h"

#include "dialogs/Kit.h"
#include "engine/platform/Deployment.h"
#include "engine/web/WebView.h"
#include "state/player/UserProfile.h"
#include "ui/KXStrings.h"
#include "utils/FileHelper.h"
#include "utils/Localization.h"
#include "utils/XmlUtils.h"

using engine::WebView;

bool PopShareInfo::init() {
    const Texts texts = kit::popupTexts("pop_share_info");
    initFrame({850, 700});
    setTitle(texts["title"]);

    waitLabel = place(this, kit::darkLabel(texts["please_wait"], 42, {.box = {650, 160}, .fit = {650, 0}}),
                      {0, 0}, kit::kAbovePlate);
    add(kit::button(kit::kGreenSimple, {350, 75}, {texts["btn_save"], 46, kit::kOnGreen},
                    {this, &PopShareInfo::onTouchSave}),
        {0, -250});
    return true;
}

void PopShareInfo::open() {
    TZDialogWindow::open();
    // Has to be read before readPage runs, which turns it into the state of the page's check box.
    shareInfo = UserProfile::getInstance()->getShareInfo();

    auto* view = WebView::create();
    // A window that opens above this one must get its own touches.
    view->listenForTouches(getDialogTouchPriority(), /*swallows=*/true);
    view->setContentSize(kit::size(700, 450));
    view->setBackgroundTransparent();
    view->setScalesPageToFit(true);
    view->setBounces(false);
    view->setOnFinishedLoading([this](WebView*, const std::string&) { waitLabel->setVisible(false); });
    view->loadHtml(readPage());
    view->setScriptScheme("https");
    view->setOnScriptCallback([this](WebView*, const std::string& address) { onNavigate(address); });
    place(this, view, {0, 250}, {.anchor = engine::anchor::kTop});
}

std::string PopShareInfo::readPage() const {
    const std::string& language = Localization::getInstance()->getActiveLocale().code;
    std::string page = FileHelper::getFileContent("Html/share_info_" + language + ".html");
    // A language whose page is absent or empty gets the English one.
    if (page.empty()) {
        page = FileHelper::getFileContent("Html/share_info_en.html");
    }
    return KXStrings::ReplaceAll(page, "%SHARE_INFO_CHECHED%", shareInfo ? "checked" : "");
}

// The page speaks through the key=value pairs of the addresses that it navigates to.
void PopShareInfo::onNavigate(const std::string& address) {
    // An address that ends in "?share_info=1" yields a first piece without "=", which is skipped,
    // and then the pair that sets shareInfo to true.
    for (const std::string& piece : KXStrings::SplitString(XmlUtils::urlDecode(address), "?&")) {
        const std::vector<std::string> pair = KXStrings::SplitString(piece, "=");
        // Without two parts there would be no pair[1] to read below.
        if (pair.size() < 2 || piece.starts_with('=')) {
            continue;
        }
        if (pair[0] == "share_info") {
            shareInfo = pair[1] == "1";
        } else if (pair[1] == "privacy_policy") {
            return openPage(engine::deployment().privacyUrl);
        } else if (pair[1] == "ads_partners") {
            return openPage(engine::deployment().adsPartnersUrl);
        }
    }
}

void PopShareInfo::onTouchSave() {
    // An unchanged choice is not written again.
    if (UserProfile* profile = UserProfile::getInstance(); shareInfo != profile->getShareInfo()) {
        profile->setShareInfo(shareInfo);
    }
    close();
}
