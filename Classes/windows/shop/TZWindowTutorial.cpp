/*
 * Shows numbered help pages, looking up the text and the picture's name of each in the
 * localization tables. Opened by number, the window has arrows that turn the pages in a circle;
 * opened with a list, it hides them and close() becomes the way forward. Both ways set page and
 * then call update(), which may move page on to one that can be shown.
 */
#include "windows/shop/TZWindowTutorial.h"

#include "dialogs/Kit.h"
#include "ui/KXStrings.h"
#include "utils/Localization.h"

#include <charconv>

using namespace engine;

namespace {

constexpr int kPagesBeforeBoosters = 44;
constexpr int kBack = -1;
constexpr int kForward = 1;
// The arrows that turn the pages lie over the page's picture and its description.
constexpr int kArrowsZ = kit::kFront + 1;
constexpr kit::Skin kPrevSkin{"Menu/Interface/screenButtonPrevNormal.png",
                              "Menu/Interface/screenButtonPrevPressed.png"};
constexpr kit::Skin kNextSkin{"Menu/Interface/screenButtonNextNormal.png",
                              "Menu/Interface/screenButtonNextPressed.png"};

// The pages form a ring from 1 to 100: back from 1 gives 100, and forward from 100 gives 1. A
// number outside the ring joins it in one step, so 0 goes forward to 1.
int turned(int page, int step) {
    const int next = page + step;
    if (next < 1) {
        return TZWindowTutorial::kPageCount;
    }
    return next > TZWindowTutorial::kPageCount ? 1 : next;
}

// A value that merely repeats its key counts as not filled in.
bool isFilledIn(const Texts& entry, const std::string& key) {
    return entry.has(key) && !entry[key].empty() && entry[key] != key;
}

} // namespace

int TZWindowTutorial::pageOf(BusterType type) {
    return type == BusterType::None ? 0 : kPagesBeforeBoosters + static_cast<int>(type);
}

TZWindowTutorial* TZWindowTutorial::create(int index, Callback onClosed) {
    auto* window = make<TZWindowTutorial>();
    return window->initWithIndex(index, std::move(onClosed)) ? window : nullptr;
}

TZWindowTutorial* TZWindowTutorial::create(const char* pages, Callback onClosed) {
    TZWindowTutorial* window = create(1, std::move(onClosed));
    window->setIngameMode(pages);
    window->updateIngameNextPage();
    return window;
}

bool TZWindowTutorial::initWithIndex(int index, Callback onClosed) {
    initFrame({800, 520}, std::move(onClosed));
    descriptionLabel =
        add(kit::darkLabel("", 32, {.box = {630, 200}, .fit = {630, 200}}), {0, -145}, kit::kAbovePlate);

    const Callback turn{this, &TZWindowTutorial::dialogTutorialChangeContentCallback};
    arrowLayer = add(kit::group(), {0, 100}, {.z = kArrowsZ, .scale = 0.5f});
    place(arrowLayer, kit::button(kPrevSkin, turn), {-610, 0}, {.tag = kBack});
    place(arrowLayer, kit::button(kNextSkin, turn), {610, 0}, {.tag = kForward});

    page = index;
    update();
    return true;
}

void TZWindowTutorial::setIngameMode(const char* pages) {
    pageList.clear();
    for (const std::string& token : KXStrings::SplitString(pages, ":")) {
        // from_chars() writes straight into the new element. A token that is no number leaves it
        // at 0, and update() looks on from there.
        std::from_chars(token.data(), token.data() + token.size(), pageList.emplace_back(0));
    }
    arrowLayer->setVisible(false);
    for (const auto& arrow : arrowLayer->getChildren()) {
        arrow->setVisible(false);
    }
}

void TZWindowTutorial::updateIngameNextPage() {
    if (!pageList.empty()) {
        page = pageList.front();
        pageList.pop_front();
    }
    update();
}

void TZWindowTutorial::dialogTutorialChangeContentCallback(Node* sender) {
    // The arrows' tags are the steps themselves, -1 and 1. update() then goes on in the same
    // direction past pages that it can't show.
    step = sender->getTag();
    page = turned(page, step);
    update();
}

// One more look than there are pages, since the first may be at a number outside them.
void TZWindowTutorial::update() {
    int candidate = page;
    // If no page is filled in, the loop ends with the picture, the text and page as they were.
    for (int looks = 0; looks <= kPageCount; ++looks, candidate = turned(candidate, step)) {
        const Texts entry = Localization::getInstance()->getTutorialsDictionary(candidate);
        if (isFilledIn(entry, "description") && isFilledIn(entry, "image_url")) {
            page = candidate;
            getContentLayer()->removeChild(picture);
            picture = add(kit::sprite("Dialogs/" + entry["image_url"]), {0, 80}, {.scale = 1.1f});
            descriptionLabel->setString(entry["description"]);
            return;
        }
    }
}

// With the list "45:46:47", create() has already taken 45, so the first two calls show 46 and 47
// and the third closes the window.
void TZWindowTutorial::close() {
    kit::playClick();
    if (pageList.empty()) {
        TZDialogWindow::close();
    } else {
        updateIngameNextPage();
    }
}
