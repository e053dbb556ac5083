#include "desktop/Host.h"

#include "app/Entries.h"
#include "desktop/shell/SystemService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

#include <SDL_misc.h>
#include <malloc.h>

#include <csignal>
#include <cstdlib>

namespace desktop {
namespace {

std::filesystem::path serverContentFolder() {
    return Host::programFolder() / "server-content";
}

// Pictures are decoded into blocks of megabytes. Left to itself, the allocator raises the size from which a
// block gets pages of its own to that of the largest block freed, so that later pictures come from the heap,
// which their holes keep from shrinking: the process would grow by tens of megabytes over some scene changes
// and not give them back. With a fixed size, such blocks return their pages when they are freed.
void givePicturesPagesOfTheirOwn() {
    constexpr int kOwnPagesFrom = 1 << 20; // Bytes.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

// A proxy could not reach this computer's loopback address.
void bypassProxyOnLoopback() {
    const char* known = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string hosts = known ? known : "";
    if (hosts != "*") {
        setenv("no_proxy", ("127.0.0.1," + hosts).c_str(), 1);
    }
}

} // namespace

Host::Host(HostOptions options) : dataFolder(options.dataFolder) {
    // A connection that the other side has closed must fail a write, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    givePicturesPagesOfTheirOwn();
    bypassProxyOnLoopback();

    if (options.withWindow) {
        gameWindow.emplace(options.size, options.fullscreen);
    }
    engine::Device::setDensity(options.density);
    engine::Files::setAssetRoot((programFolder() / "assets").string());
    engine::Files::setWritablePath(dataFolder.path().string());
    if (options.withBackend && engine::deployment().apiUrl.empty()) {
        startBackend(std::move(options.backend));
    }
    startShell(std::move(options.shell));
}

Host::~Host() {
    javaShell->answers().stop();
    entries::shutDown();
    engine::JavaBridge::setShell(nullptr);
}

std::filesystem::path Host::programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Host::initRenderer() {
    const FrameSize size = window().frameSize();
    entries::initRenderer(size.width, size.height);
}

void Host::startBackend(server::Options options) {
    engine::Deployment& deployment = engine::deployment();
    options.dataFolder = dataFolder.subfolder("server");
    options.contentFolder = serverContentFolder();
    options.salt = deployment.salt;
    options.clock = engine::Clock::utcSeconds;
    standInBackend.emplace(std::move(options));

    deployment.apiUrl = standInBackend->address();
    deployment.authUrl = standInBackend->address();
    deployment.caFile = standInBackend->caFile();
}

void Host::startShell(ShellContext context) {
    context.dataFolder = dataFolder.subfolder("shell");
    context.serverContentFolder = serverContentFolder();
    context.backendAddress = engine::deployment().apiUrl;
    if (context.locale.empty()) {
        context.locale = SystemService::systemLocale();
    }
    if (!context.openBrowser) {
        context.openBrowser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    }
    javaShell = std::make_shared<Shell>(std::move(context));
    engine::JavaBridge::setShell(javaShell);
}

} // namespace desktop
