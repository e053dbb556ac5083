/*
 * Runs a settings window whose three tabs share one layer, tabLayer, which tabButtonsOnClick()
 * empties and fills anew for the chosen tab. Choices that have to outlive a change of tab are
 * therefore kept in selectedLocale and movement. Volumes are saved and heard as soon as a slider
 * reports a change, while language and aiming take effect only in buttonOkOnClick(). The feedback
 * rope hangs outside the tabs and drops in after open().
 */
#include "windows/settings/TZWindowSettingsTabs.h"

#include "dialogs/Kit.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/GPCore.h"
#include "game/field/GPField.h"
#include "game/field/GPTouchController.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "ui/KXLogScreen.h"
#include "ui/KXProfiler.h"
#include "ui/KXSlider.h"
#include "ui/KXTabButtons.h"
#include "utils/GSettings.h"
#include "utils/Localization.h"
#include "utils/TZSound.h"
#include "windows/account/PopDeleteAccount.h"
#include "windows/account/PopShareInfo.h"
#include "windows/account/PopSignOut.h"
#include "windows/settings/TZTouchSlideLayer.h"
#include "windows/settings/TZWindowFeedback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using Section = TZWindowSettingsTabsSections;

namespace {

constexpr Size kButtonSize{350, 75};
// OK leaves the window's own tag as it was.
constexpr int kOkTag = 1;
// The arrows of the languages tab show over the flags and over the tap areas around them.
constexpr int kArrowZ = 5;

// One way of aiming, as a button in the strip of the control tab with a caption below it.
struct AimingMode {
    int tag;
    // Only the stem of the file name: tabControl() adds _normal and _pressed for the button's two
    // states.
    const char* picture;
    // A key into the window's texts, not the text itself.
    const char* caption;
    float x;
};

// The two tags must differ, since the tag alone tells buttonSelectControlOnClick() which button
// was chosen.
constexpr AimingMode kExact{1, "movement_exact", "controls_1", -180};
constexpr AimingMode kOffset{2, "movement_offset", "controls_2", 180};

// One of the three languages in view.
struct LanguageSlot {
    // From the selected language.
    int step;
    float x;
    float flagScale;
    float nameY;
    float fontSize;
    uint8_t opacity;
};

// The steps are the tags of the slide layer, so the language shown on the left is the one that a
// step back selects. The middle one stands out by its size and full opacity.
constexpr std::array<LanguageSlot, 3> kLanguageSlots{{
    {TZTouchSlideLayer::kPrevious, -200, 0.8f, -110, 42, 128},
    {0, 0, 1.1f, -140, 56, kOpaque},
    {TZTouchSlideLayer::kNext, 200, 0.8f, -110, 42, 128},
}};

std::string picture(const std::string& name) {
    return "Dialogs/Settings/" + name + ".png";
}

// The languages form a ring.
int localeAfter(int index, int step) {
    // Adding the count keeps the sum from going negative on a step back. With 10 languages, one
    // step back from 0 gives (0 - 1 + 10) % 10 = 9, and one step on from 9 gives 0. The list must
    // not be empty, as its size is the divisor.
    const int count = static_cast<int>(Localization::locales.size());
    return (index + step + count) % count;
}

// A code that is not in the list counts as the first language, so the result can be used as an
// index.
int activeLocaleIndex() {
    const auto& all = Localization::locales;
    const auto found = std::ranges::find(all, Localization::getInstance()->getActiveLocale().code,
                                         &Localization::LocaleInfo::code);
    return found == all.end() ? 0 : static_cast<int>(found - all.begin());
}

// In whole tenths, rounded down.
float volumeOf(const Node* slider) {
    // The node must be a KXSlider, because the cast is not checked. A value of 0.79 gives 0.7, and
    // anything below 0.1 gives 0.
    return std::trunc(static_cast<const KXSlider*>(slider)->getValue() * 10) / 10;
}

} // namespace

bool TZWindowSettingsTabs::initBuyWithCallback(Callback onClosed) {
    initFrame({900, 720}, std::move(onClosed));
    removeCloseButton();
    loadStrings();
    setTitle(texts["title"]);
    // Loaded before any tab is built, since update() asks for the flags by frame name.
    SpriteFrameCache::getInstance().addSheet("Dialogs/Languages/languages_flags.plist");
    // Both choices start from what is in force now, so pressing OK without touching them changes
    // neither.
    selectedLocale = activeLocaleIndex();
    movement = static_cast<GPMovement>(GSettings::getMovement());

    // The layer is made before the tab buttons, because their handler empties it.
    tabLayer = add(kit::group());
    tabButtons = kit::addTabs(getContentLayer(), {texts["tab_1"], texts["tab_2"], texts["tab_3"]},
                              {this, &TZWindowSettingsTabs::tabButtonsOnClick});
    add(kit::plate("Dialogs/frame_bg.png", {800, 445}), {0, -20}, kit::kBehind);
    addFeedbackRope();
    add(kit::sprite("Dialogs/Interface/bottom_frame_for_button.png"), {0, -285}, kit::kFront);
    add(kit::button(kit::kGreen, kButtonSize, {texts["button_ok"], 46, kit::kOnGreen},
                    {this, &TZWindowSettingsTabs::buttonOkOnClick}),
        {0, -285}, {.z = kit::kFront, .tag = kOkTag});

    kit::listen(this, GState::nsSignOut, &TZWindowSettingsTabs::onSignOut);
    return true;
}

void TZWindowSettingsTabs::loadStrings() {
    texts = kit::windowTexts("settings");
}

void TZWindowSettingsTabs::setOpenTab(Section section) {
    tabButtons->setSelectedByTag(static_cast<int>(section));
}

void TZWindowSettingsTabs::open() {
    TZDialogWindow::open();
    setOpenTab(Section::General);
    // The rope stays hidden until this scheduled call gives it a place on the screen.
    runAfter(0, {this, &TZWindowSettingsTabs::addFeedbackButton});
}

void TZWindowSettingsTabs::close() {
    kit::playClick();
    TZDialogWindow::close();
}

void TZWindowSettingsTabs::tabButtonsOnClick() {
    kit::playClick();
    // The carousel is a child of this layer and goes with the other children, so the pointer to it
    // is cleared at once. tabLanguages() sets it again.
    tabLayer->removeAllChildren();
    carousel = nullptr;
    switch (static_cast<Section>(tabButtons->getTag())) {
    case Section::General: return tabGeneral();
    case Section::Control: return tabControl();
    // The languages tab also takes any tag that is neither of the two above.
    default: return tabLanguages();
    }
}

// The feedback sign.

std::string TZWindowSettingsTabs::feedbackCaption() const {
    // Shared by addFeedbackRope() and applyLanguage(), so the caption keeps its trailing space
    // when the language changes.
    return texts["feedback"] + ' ';
}

// The rope is anchored at its top, so turning it swings it about its upper end. The button hangs
// in a holder inside the rope and so falls and swings along with it.
void TZWindowSettingsTabs::addFeedbackRope() {
    feedbackRope = add(kit::sprite(picture("feedback_rope")), {0, 0},
                       {.z = kit::kBehind, .anchor = anchor::kTop, .hidden = true});
    auto* holder =
        place(feedbackRope, kit::group(), kit::fraction(0.5f, -0.26f), {.z = kit::kBehind, .rotation = -90});
    feedbackButton = place(holder, kit::button("Dialogs/Settings/feedback_label.png", kit::kOwnSize,
                                               {feedbackCaption(), 46, kit::kOnGreen},
                                               {this, &TZWindowSettingsTabs::onClickFeedback}));
}

void TZWindowSettingsTabs::addFeedbackButton() {
    if (!feedbackRope) {
        return;
    }
    // Gives a point at a thirteenth of the screen's width and the given fraction of its height,
    // converted for the content layer, which is the rope's parent. The rope is thus placed by the
    // screen and not by the window.
    const auto atScreenHeight = [this](float fraction) {
        return getContentLayer()->convertToNodeSpace(winSize().at(1.0f / 13, fraction));
    };
    const auto swingTo = [](float angle) { return act::ease(Ease::SineInOut, act::rotateTo(2, angle)); };
    // On a screen 1000 high the rope's top falls from 2050 to 1050, so its upper end comes to rest
    // just out of sight.
    feedbackRope->setPosition(atScreenHeight(2.05f));
    feedbackRope->setVisible(true);
    feedbackRope->runAction(act::ease(Ease::BounceOut, act::moveTo(2, atScreenHeight(1.05f))));
    // The swing can run together with the fall, since one changes the rotation and the other the
    // position.
    feedbackRope->runAction(act::forever(act::sequence(swingTo(-2), swingTo(2))));
}

void TZWindowSettingsTabs::onClickFeedback() {
    kit::playInterfaceClick();
    TZWindowFeedback::create()->open();
}

// The general tab.

void TZWindowSettingsTabs::tabGeneral() {
    // Players in the United States get a link at the height of -5, where the effects slider would
    // otherwise be, so both sliders move up for them.
    const bool inUnitedStates = UserProfile::getInstance()->getCountryCode() == "US";
    const TZSound* sound = TZSound::getInstance();
    addVolumeRow("music", inUnitedStates ? 140 : 120, sound->getMusicVolume(),
                 {this, &TZWindowSettingsTabs::sliderMusicVolumeCallback});
    addVolumeRow("effects", inUnitedStates ? 60 : -5, sound->getEffectsVolume(),
                 {this, &TZWindowSettingsTabs::sliderEffecsVolumeCallback});
    if (inUnitedStates) {
        addShareInfoLink();
    }
    addAccountButtons();
}

void TZWindowSettingsTabs::addVolumeRow(const std::string& icons, float y, float volume, Callback onChange) {
    place(tabLayer, kit::sprite(picture(icons + "_off")), {-320, y}, kit::kBehind);
    place(tabLayer, kit::sprite(picture(icons + "_on")), {320, y}, kit::kBehind);
    auto* slider = KXSlider::create(picture("slider_background"), picture("slider_foreground"),
                                    picture("slider_slider"), std::move(onChange));
    // Without a slider the row is left with just its two icons.
    if (slider) {
        slider->moveDuration = 0.1f;
        slider->setValue(volume);
        place(tabLayer, slider, {0, y}, kit::kOnTop);
    }
}

void TZWindowSettingsTabs::addShareInfoLink() {
    constexpr Color kGrey{128, 128, 128};
    auto* label =
        kit::label(texts["button_share_info"], 42, {kGrey, kWhite}, {.fit = {600, 60}, .shadowOpacity = 0});
    // The size is read on the next line, so the label's texture has to be up to date first.
    label->updateTexture();
    const Size shown = label->getShownSize() * contentScale();
    // The underline begins half the text's width to the left: at -150 for a text 300 wide.
    place(label, ColorLayer::create(kGrey, kOpaque, kit::size(shown.width, 4)), {-shown.width / 2, -22});
    // The area that takes the tap is as large as the measured text, and the label becomes its
    // child.
    auto* link = place(tabLayer, kit::hitArea(shown, {this, &TZWindowSettingsTabs::onClickShareInfo}),
                       {0, -5}, kit::kOnTop);
    place(link, label, {0, 0}, kit::kFront);
}

// While a removal is scheduled there is no delete button: the sign button moves down into its
// place and a divider fills the upper part.
void TZWindowSettingsTabs::addAccountButtons() {
    constexpr kit::Spot kUpper{0, -80};
    constexpr kit::Spot kLower{0, -170};
    const bool guest = GState::getInstance()->isAuthMode(AuthMode::Guest);
    const bool removalPending = UserProfile::getInstance()->getScheduledRemoval() > 0;

    // Caption and handler are chosen by the same flag and must stay paired, or the button would do
    // the opposite of what it says.
    const kit::Caption sign{texts[guest ? "button_fblogin" : "button_fblogout"], 46, kit::kOnBlue};
    const Callback onSign{this, guest ? &TZWindowSettingsTabs::onClickSignIn
                                      : &TZWindowSettingsTabs::onClickSignOut};
    place(tabLayer, kit::button(kit::kBlueSimple, kButtonSize, sign, onSign),
          removalPending ? kLower : kUpper, kit::kFront);
    if (removalPending) {
        place(tabLayer, kit::sprite("Dialogs/Shop/title_delimiter.png"), {0, -90});
    } else {
        place(tabLayer,
              kit::button(kit::kGreenSimple, kButtonSize, {texts["button_delete_account"], 46, kit::kOnBlue},
                          {this, &TZWindowSettingsTabs::onClickDeleteAccount}),
              kLower, kit::kFront);
    }
}

// The setting and the sound get the same rounded value, so what is saved is what the player hears.
void TZWindowSettingsTabs::sliderMusicVolumeCallback(Node* slider) {
    GSettings::setMusicVolume(volumeOf(slider));
    TZSound::getInstance()->setMusicVolume(volumeOf(slider));
}

void TZWindowSettingsTabs::sliderEffecsVolumeCallback(Node* slider) {
    GSettings::setEffectVolume(volumeOf(slider));
    TZSound::getInstance()->setEffectsVolume(volumeOf(slider));
}

void TZWindowSettingsTabs::onClickShareInfo() {
    PopShareInfo::create()->open();
}

// The state is asked again because it may have changed since the tab was built. A player who is no
// longer a guest just sees the window close. For a guest who is online the window closes with a
// result and leaves the signing in to its opener; offline it stays open under a message.
void TZWindowSettingsTabs::onClickSignIn() {
    kit::playClick();
    const GState* state = GState::getInstance();
    if (!state->isAuthMode(AuthMode::Guest)) {
        close();
    } else if (state->isOnline()) {
        closeWith(Result::SignIn);
    } else {
        kit::showNoNetwork();
    }
}

// Nothing happens to the account until the popup is confirmed, and the handler then closes the
// popup itself.
void TZWindowSettingsTabs::onClickSignOut() {
    auto* popup = PopSignOut::create();
    popup->setOnSignOut([](PopSignOut* confirmed) {
        GState::getInstance()->signOut();
        confirmed->close();
    });
    popup->open();
}

// The confirm handler gets no argument here, unlike the one for signing out, so it captures the
// popup in order to close it.
void TZWindowSettingsTabs::onClickDeleteAccount() {
    auto* popup = PopDeleteAccount::create();
    popup->setOnConfirm([popup] {
        GState::getInstance()->deleteUser();
        popup->close();
    });
    popup->open();
}

// The control tab.

void TZWindowSettingsTabs::tabControl() {
    auto* strip = kit::tabStrip(42, {this, &TZWindowSettingsTabs::buttonSelectControlOnClick});
    for (const AimingMode& mode : {kExact, kOffset}) {
        const std::string name = mode.picture;
        strip->addButton(picture(name + "_normal"), picture(name + "_pressed"), "", mode.tag,
                         kit::point(mode.x, 0));
        place(tabLayer, kit::sprite(picture("movement_type_bg")), {mode.x, -150});
        place(tabLayer,
              kit::lightLabel(texts[mode.caption], 40, {.box = {300, 50}, .verticalAlign = VAlign::Top}),
              {mode.x, -143});
    }
    place(tabLayer, strip, {0, 30});
    // The selection comes from the remembered choice and not from the saved setting, so a choice
    // not yet confirmed is still marked after a visit to another tab. It needs the buttons added
    // above. Every movement other than Touch marks the second one.
    strip->setSelectedByTag(movement == GPMovement::Touch ? kExact.tag : kOffset.tag);
}

// Only remembers the choice; applyMovement() saves it when OK is pressed.
void TZWindowSettingsTabs::buttonSelectControlOnClick(Node* strip) {
    movement = strip->getTag() == kExact.tag ? GPMovement::Touch : GPMovement::Rotate;
}

// The languages tab. Each of its controls has the step that it makes as its tag.

void TZWindowSettingsTabs::tabLanguages() {
    // The tap areas and the swipe layer share one handler, which reads nothing but the sender's
    // tag. Any control added here needs a tag that is a valid step.
    const Callback onStep{this, &TZWindowSettingsTabs::buttonChangeLanguageOnClick};
    place(tabLayer, kit::dragProof(kit::hitArea({300, 180}, onStep)), {-250, 0},
          {.z = kit::kFront, .tag = TZTouchSlideLayer::kPrevious});
    // With a step of 0, a tap on the middle flag keeps the selection and merely redraws it.
    place(tabLayer, kit::hitArea({256, 180}, onStep), {0, 0}, {.z = kit::kFront, .tag = 0});
    place(tabLayer, kit::dragProof(kit::hitArea({300, 180}, onStep)), {250, 0},
          {.z = kit::kFront, .tag = TZTouchSlideLayer::kNext});

    auto* swipe = TZTouchSlideLayer::create();
    swipe->setContentSize(kit::size(700, 320));
    swipe->onStep = onStep;
    place(tabLayer, swipe);

    place(tabLayer, kit::frame("screenButtonPrevNormal.png"), {-320, 0}, {.z = kArrowZ, .scale = 0.6f});
    place(tabLayer, kit::frame("screenButtonNextNormal.png"), {320, 0}, {.z = kArrowZ, .scale = 0.6f});
    // The group has to exist before update(), which empties and refills it.
    carousel = place(tabLayer, kit::group(), {0, 0}, kit::kAbovePlate);
    update();
}

// Moves the selection only. The game's language stays as it is until OK.
void TZWindowSettingsTabs::buttonChangeLanguageOnClick(Node* sender) {
    kit::playClick();
    selectedLocale = localeAfter(selectedLocale, sender->getTag());
    update();
}

// May be called only while the languages tab is open, since the carousel is null on the others.
// With the first language selected, the ring puts the last one on the left and the second on the
// right.
void TZWindowSettingsTabs::update() {
    carousel->removeAllChildren();
    for (const LanguageSlot& slot : kLanguageSlots) {
        const auto& locale = Localization::locales[localeAfter(selectedLocale, slot.step)];
        place(carousel, kit::frame(fmt::format("{}.png", locale.code)), {slot.x, 30},
              {.scale = slot.flagScale, .opacity = slot.opacity});
        place(carousel, kit::darkLabel(locale.name, slot.fontSize), {slot.x, slot.nameY},
              {.opacity = slot.opacity});
    }
}

// OK.

void TZWindowSettingsTabs::buttonOkOnClick() {
    kit::playClick();
    applyLanguage();
    applyMovement();
    close();
}

// Does nothing when the language is already active or the switch fails, so the old texts then
// stay. The open tab is not rebuilt, as buttonOkOnClick() closes the window right afterwards.
void TZWindowSettingsTabs::applyLanguage() {
    Localization* localization = Localization::getInstance();
    const std::string& code = Localization::locales[selectedLocale].code;
    if (code == localization->getActiveLocale().code || !localization->switchLocale(code)) {
        return;
    }
    // The texts must be loaded again first, because the title, the feedback button and the tabs
    // below all read from them.
    loadStrings();
    setTitle(texts["title"]);
    feedbackButton->setText(feedbackCaption());
    for (const Section section : {Section::General, Section::Control, Section::Languages}) {
        const int tag = static_cast<int>(section);
        // The section's number is also the end of the text key, so the two must be kept in step.
        tabButtons->setTabString(tag, texts[fmt::format("tab_{}", tag)]);
    }
}

// Saves the choice for later games and, if a field is in play, hands it to that field's touch
// controller at once.
void TZWindowSettingsTabs::applyMovement() const {
    GSettings::setMovement(static_cast<int>(movement));
    const GPField* field = GState::getInstance()->isInGame() ? GPCore::getInstance()->getField() : nullptr;
    if (field) {
        // The controller gets either Touch or Rotate, even if the saved number, which init casts
        // without a check, stands for something else.
        field->getTouchController()->setMovement(movement == GPMovement::Touch ? movement
                                                                               : GPMovement::Rotate);
    }
}

void TZWindowSettingsTabs::buttonLogOnClick() {
    KXLogScreen* log = KXLogScreen::sharedLogScreen();
    log->setEnabled(!log->getIsEnabled());
}

void TZWindowSettingsTabs::buttonProfilerOnClick() {
    KXProfiler* profiler = KXProfiler::sharedProfiler();
    // The flag belongs to the shared profiler, so it keeps its state after the window has closed.
    profiler->drawEnabled = !profiler->drawEnabled;
}
