#pragma once

#include <vector>

namespace engine {

enum class Key { Back, Menu };

// Receives the device's two keys from the KeypadDispatcher.
class KeypadDelegate {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    ~KeypadDelegate() = default;
};

// Hands each key press to every delegate, in the order in which they were added.
// During a press, a removed delegate is no longer called and an added one is not called yet.
class KeypadDispatcher {
public:
    static KeypadDispatcher& getInstance();

    // The delegate is only observed: remove it before it dies.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void dispatch(Key key);

    // Keys are off during a scene transition, like touches.
    void setEnabled(bool value) { enabled = value; }

private:
    bool contains(const KeypadDelegate* delegate) const;

    std::vector<KeypadDelegate*> delegates;
    bool enabled = true;
};

} // namespace engine
