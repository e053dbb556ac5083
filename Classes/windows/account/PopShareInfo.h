#pragma once

#include "windows/account/LegalWindow.h"

// A web page on which the player chooses whether personal information may be shared. Only Save keeps it.
class PopShareInfo : public LegalWindow {
public:
    static PopShareInfo* create() { return engine::create<PopShareInfo>(); }
    bool init();
    void open() override;

private:
    std::string readPage() const;
    void onNavigate(const std::string& address);
    void onTouchSave();

    bool shareInfo = false;
    KXLabelTTF* waitLabel = nullptr;
};
