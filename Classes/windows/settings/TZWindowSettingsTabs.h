#pragma once

#include "dialogs/TZDialogWindow.h"
#include "game/GPTypes.h"
#include "utils/Texts.h"

class KXTabButtons;

enum class TZWindowSettingsTabsSections { General = 1, Control = 2, Languages = 3 };

// The settings. Volumes take effect at once; the aiming mode and the language only with OK.
class TZWindowSettingsTabs : public TZDialogWindow {
public:
    // OK sets no result. The account's deletion ends in a sign-out too.
    enum class Result { SignedOut = 1, SignIn = 2 };

    static TZWindowSettingsTabs* create(engine::Callback onClosed = {}) {
        return engine::create<TZWindowSettingsTabs>(std::move(onClosed));
    }
    bool init(engine::Callback onClosed) { return initBuyWithCallback(std::move(onClosed)); }
    virtual bool initBuyWithCallback(engine::Callback onClosed);

    void setOpenTab(TZWindowSettingsTabsSections section);

    void open() override;
    void close() override;

    // Debugging aids, to which no control is bound.
    static void buttonLogOnClick();
    static void buttonProfilerOnClick();

private:
    void loadStrings();
    std::string feedbackCaption() const;
    void addFeedbackRope();
    void addFeedbackButton();
    void tabButtonsOnClick();

    void tabGeneral();
    void addVolumeRow(const std::string& icons, float y, float volume, engine::Callback onChange);
    void addShareInfoLink();
    void addAccountButtons();
    void sliderMusicVolumeCallback(engine::Node* slider);
    void sliderEffecsVolumeCallback(engine::Node* slider);
    void onClickShareInfo();
    void onClickSignIn();
    void onClickSignOut();
    void onClickDeleteAccount();
    void onSignOut() { closeWith(Result::SignedOut); }

    void tabControl();
    void buttonSelectControlOnClick(engine::Node* strip);

    void tabLanguages();
    void buttonChangeLanguageOnClick(engine::Node* sender);
    using TZDialogWindow::update;
    void update();

    void onClickFeedback();
    void buttonOkOnClick();
    void applyLanguage();
    void applyMovement() const;

    Texts texts;
    // An index into Localization::locales.
    int selectedLocale = 0;
    GPMovement movement = GPMovement::Touch;

    KXTabButtons* tabButtons = nullptr;
    engine::Node* tabLayer = nullptr;
    // The three flags and their names, while the languages are shown.
    engine::Node* carousel = nullptr;
    engine::Node* feedbackRope = nullptr;
    KXButton* feedbackButton = nullptr;
};
