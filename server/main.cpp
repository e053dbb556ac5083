/*
 * Runs a server::Server in the foreground. main takes the options from defaults, the command line
 * and the environment, and serveUntilSignalled builds the server, prints how to reach it and
 * sleeps until SIGINT or SIGTERM. Returning from there destroys the server, so both signals lead
 * to an ordinary exit with success, and an exception to a failure.
 */
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

void serveUntilSignalled(server::Options options) {
    // Blocked before the server's threads start, which inherit the mask, so that only sigwait sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const server::Server backend{std::move(options)};
    fmt::print("{}\nCA file: {}\n", backend.address(), backend.caFile().string());
    // Output to a pipe or a file is held in a buffer, so without this a program waiting for the
    // address would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&endings, &received);
}

} // namespace

int main(int argc, char** argv) {
    // Set before parsing, as CLI11 overwrites a bound value only when its option is given. The
    // link names the running binary, so the default folder does not depend on the working
    // directory.
    server::Options options{
        .contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "server-content",
        .salt = std::string(server::kDefaultSalt),
    };
    CLI::App app{"Runs Tezmo's stand-in backend on the loopback address, until it is interrupted."};
    app.add_option("--data-dir", options.dataFolder, "Where the books and the certificate are kept")
        ->required();
    app.add_option("--port", options.port, "By default the port of the last run, or any free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--content-dir", options.contentFolder,
                   "By default \"server-content\" beside this program");
    app.add_option("--salt", options.salt, "The game's \"salt\" deployment setting, if that was changed")
        ->envname("TEZMO_SALT");
    CLI11_PARSE(app, argc, argv);

    try {
        serveUntilSignalled(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "tezmo-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
