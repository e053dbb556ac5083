/*
 * Shows each tab as two pictures in the same place with a label on top, and selects a tab by
 * fading one picture in and the other out. A touch and setSelectedByTag both lead to select, which
 * updates all tabs, the strip's tag and the listener in that order. Tabs are known inside by their
 * index in the order of adding; tags are translated to it by indexOf.
 */
#include "ui/KXTabButtons.h"

#include "ui/Fader.h"
#include "ui/KXLabelTTF.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.6f;
// Both pictures of a tab show this faintly until the first selection.
constexpr uint8_t kUndecidedOpacity = 128;

// Shared by all tabs, so where tabs overlap, every label still lies above every picture.
enum Z { kNormalZ, kSelectedZ, kLabelZ };

} // namespace

KXTabButtons* KXTabButtons::create(const std::string& fontName, float fontSize, Callback onChange) {
    return engine::create<KXTabButtons>(fontName, fontSize, std::move(onChange));
}

bool KXTabButtons::init(const std::string& font, float size, Callback callback) {
    fontName = font;
    // Drops the fraction, so 17.9 becomes 17.
    fontSize = std::trunc(size);
    onChange = std::move(callback);
    return KXControl::init();
}

void KXTabButtons::addButton(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& text, int tag, Vec2 position, Size size) {
    const auto addImage = [&](const std::string& file, int z) {
        Node* image = slicedPicture(file, size);
        // A tab whose picture is missing can still be selected by its tag.
        image = image ? image : Node::create();
        image->setPosition(position);
        image->setOpacity(kUndecidedOpacity);
        addChild(image, z);
        return image;
    };
    const Tab& tab = tabs.emplace_back(Tab{
        .normalImage = addImage(normalImage, kNormalZ),
        .selectedImage = addImage(selectedImage, kSelectedZ),
        .label = KXLabelTTF::create(text, fontName, fontSize, textColour, outlineColour),
        .tag = tag,
    });
    const Size room = tab.normalImage->getContentSize();
    tab.label->setPosition(position);
    // Leaves a margin around the text: a picture of 200 by 60 gives the label 170 by 54.
    tab.label->fitTo({room.width * 0.85f, room.height * 0.9f});
    addChild(tab.label, kLabelZ);
}

void KXTabButtons::setColor(Color text, Color outline) {
    textColour = text;
    outlineColour = outline;
    // This recolours the selected tab's label too, until the next selection gives it its own
    // colours back.
    for (const Tab& tab : tabs) {
        tab.label->setColor(text, outline);
    }
}

void KXTabButtons::setColorSelected(Color text, Color outline) {
    selectedTextColour = text;
    selectedOutlineColour = outline;
}

void KXTabButtons::setTabString(int tag, const std::string& text) {
    if (const auto index = indexOf(tag)) {
        tabs[*index].label->setString(text);
    }
}

void KXTabButtons::setSelectedByTag(int tag) {
    if (const auto index = indexOf(tag)) {
        select(*index);
    }
}

int KXTabButtons::getSelectedTag() const {
    // The index starts at 1, so before the first selection this gives the second tab's tag, or
    // kNoTag with fewer than two tabs.
    return selectedIndex < tabs.size() ? tabs[selectedIndex].tag : kNoTag;
}

void KXTabButtons::onEnter() {
    setEnabled(true);
    KXControl::onEnter();
}

void KXTabButtons::onExit() {
    setEnabled(false);
    KXControl::onExit();
}

bool KXTabButtons::onTouchBegan(const Touch& touch) {
    // The normal picture marks the touch area even while the selected one is shown. Where tabs
    // overlap, the one added first wins.
    const auto hit =
        std::ranges::find_if(tabs, [&](const Tab& tab) { return touches(touch, *tab.normalImage); });
    if (hit == tabs.end()) {
        return false;
    }
    pressedIndex = hit - tabs.begin();
    return true;
}

void KXTabButtons::onTouchEnded(const Touch& touch) {
    // The finger must lift on the tab where it went down; sliding off cancels the selection.
    if (touches(touch, *tabs[pressedIndex].normalImage)) {
        select(pressedIndex);
    }
}

std::optional<std::size_t> KXTabButtons::indexOf(int tag) const {
    // If two tabs share a tag, the first one added is found.
    const auto found = std::ranges::find(tabs, tag, &Tab::tag);
    return found == tabs.end() ? std::nullopt : std::optional<std::size_t>{found - tabs.begin()};
}

void KXTabButtons::select(std::size_t index) {
    selectedIndex = index;
    for (const Tab& tab : tabs) {
        const bool selected = &tab == &tabs[index];
        fadeShown(tab.normalImage, !selected, kFadeSeconds);
        fadeShown(tab.selectedImage, selected, kFadeSeconds);
        tab.label->setColor(selected ? selectedTextColour : textColour,
                            selected ? selectedOutlineColour : outlineColour);
    }
    // Set before the report, so a listener that reads the strip's tag gets the new one.
    setTag(tabs[index].tag);
    // The index is stored before the listener runs, so a listener that selects the same tab again
    // is not called a second time. Choosing the tab already selected repeats the fades but reports
    // nothing.
    if (std::exchange(lastNotifiedIndex, index) != index) {
        onChange(this);
    }
}
