#pragma once

// The hub of the game's state.
// TODO(pending): everything but the device flags; start() does not start the backend client yet.
class GState {
public:
    static GState* getInstance() {
        static GState instance;
        return &instance;
    }

    void start() {}
    bool isPlayReady() const { return true; }

    void setRetina(bool value) { retina = value; }
    bool isRetina() const { return retina; }
    void setIPad(bool value) { iPad = value; }
    bool isIPad() const { return iPad; }

private:
    bool retina = false;
    bool iPad = false;
};
