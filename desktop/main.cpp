/*
 * Turns the command line into a running game. The options fill a Request, which supplies the
 * deployment settings and the host's options, and the event loop then runs on the host's window.
 * Failures on the way travel as exceptions, which main turns into one line on standard error and
 * an exit status.
 */
#include "desktop/EventLoop.h"
#include "desktop/Host.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

namespace {

// What the player asked for on the command line.
struct Request {
    desktop::HostOptions host;
    std::string settingsFile;
};

// The options keep references into the request and parsing writes through them, so the request
// must stay in place until parse has returned.
void describeOptions(CLI::App& commandLine, Request& request) {
    commandLine.set_version_flag("--version", "tezmo " TEZMO_VERSION, "Print the version and exit");
    const auto setSize = [&request](const std::string& text) {
        request.host.size = desktop::FrameSize::parse(text);
    };
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", request.host.fullscreen, "Fill the screen");
    commandLine
        .add_option("--data-dir", request.host.dataFolder, "Where progress is kept ($XDG_DATA_HOME/tezmo)")
        ->type_name("DIR");
    commandLine.add_option("--config", request.settingsFile, "Deployment settings, as JSON")
        ->type_name("FILE");
    commandLine.footer("Play with the mouse or a touch screen. Escape goes back; F1 is the menu key.");
}

void loadSettings(const std::string& file) {
    // A relative name is taken from the working directory.
    const auto json = engine::Files::read(std::filesystem::absolute(file).string());
    if (!json) {
        throw std::runtime_error(fmt::format("cannot read the settings file {}", file));
    }
    // Only invalid_argument gains the file's name here; other exceptions reach main as they are.
    try {
        engine::deployment().overrideFrom(*json);
    } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(fmt::format("cannot use the settings file {}: {}", file, fault.what()));
    }
}

void play(Request request) {
    if (!request.settingsFile.empty()) {
        loadSettings(request.settingsFile);
    }
    if (request.host.dataFolder.empty()) {
        request.host.dataFolder = desktop::DataFolder::usualPath();
    }
    // The data holds the player's tokens.
    umask(S_IRWXG | S_IRWXO);

    // Made after the mask is set, since a umask affects only files and folders created later.
    desktop::Host host{std::move(request.host)};
    engine::Audio::instance().openDevice();
    host.initRenderer();
    host.window().setIcon(engine::Files::fullPath("window_icon.png"));
    desktop::EventLoop{host.window()}.run();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine{"Tezmo, a bubble shooter.", "tezmo"};
    try {
        Request request;
        describeOptions(commandLine, request);
        commandLine.parse(argc, argv);
        play(std::move(request));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Requests for help or the version arrive as exceptions too. Success derives from
        // ParseError, so this handler has to come first; exit prints the text and returns 0.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& misuse) {
        fmt::print(stderr, "tezmo: {} (see --help)\n", misuse.what());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tezmo: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
