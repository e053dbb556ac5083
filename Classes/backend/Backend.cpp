#include "backend/Backend.h"

#include "app/EngineHelper.h"
#include "backend/facade/BackendState.h"
#include "backend/net/RestClient.h"

namespace vyr {

Backend* Backend::getInstance() {
    static Backend instance;
    return &instance;
}

Backend::Backend() = default;
Backend::~Backend() = default;

void Backend::start() {
    if (mState) {
        return;
    }
    mState = std::make_unique<BackendState>();
    BackendDelegate::nsVyrStarting.emit();
    // Later, so that the caller can finish its own start-up before any answer comes.
    EngineHelper::push([] { BackendDelegate::nsVyrStarted.emit(); });
}

void Backend::stop() {
    if (mState) {
        RestClient::getInstance()->cleanup();
    }
}

} // namespace vyr
