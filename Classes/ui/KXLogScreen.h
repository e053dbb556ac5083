#pragma once

// The on-screen log.
// TODO(pending): everything.
class KXLogScreen {
public:
    static void Release() {}
};
