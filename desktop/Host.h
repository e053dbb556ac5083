#pragma once

#include "desktop/DataFolder.h"
#include "desktop/Window.h"
#include "desktop/shell/Shell.h"
#include "server/Server.h"

#include <optional>

namespace desktop {

struct HostOptions {
    std::filesystem::path dataFolder;
    FrameSize size;
    bool fullscreen = false;
    // Dense enough for the full-size pictures, whatever the monitor.
    int density = 320;
    bool withWindow = true;
    // Whether to start the stand-in backend when the deployment settings name no other.
    bool withBackend = true;
    // The host fills in the folders and addresses of these two, and what else is left empty.
    ShellContext shell;
    server::Options backend;
};

// All that the game finds around itself on a desktop: its folders, a window, the shell and the backend.
// The game is shut down when its host goes.
class Host {
public:
    // Throws std::runtime_error with a line for the player when something cannot be had.
    explicit Host(HostOptions options);
    ~Host();

    // The folder of the running program, where the build puts "assets" and "server-content".
    static std::filesystem::path programFolder();

    // Hands the window's surface to the game, which launches it the first time.
    void initRenderer();

    Shell& shell() { return *javaShell; }
    // These two throw when the host has none.
    Window& window() { return gameWindow.value(); }
    server::Server& backend() { return standInBackend.value(); }
    bool hasWindow() const { return gameWindow.has_value(); }
    bool hasBackend() const { return standInBackend.has_value(); }

private:
    void startBackend(server::Options options);
    void startShell(ShellContext context);

    DataFolder dataFolder;
    std::optional<Window> gameWindow;
    std::optional<server::Server> standInBackend;
    std::shared_ptr<Shell> javaShell;
};

} // namespace desktop
