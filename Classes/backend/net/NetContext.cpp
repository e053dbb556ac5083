#include "backend/net/NetContext.h"

#include "utils/SystemUtils.h"

#include <fmt/format.h>

namespace vyr {

RestClient::NetContext::NetContext(HttpMethod method)
    : mId(SystemUtils::getId()), mTime(SystemUtils::getSystemTime()), mMethod(method) {}

void RestClient::NetContext::processResponse() {
    if (mProcessor) {
        mProcessor(this);
    }
}

std::string RestClient::NetContext::toString() const {
    return fmt::format("uuid:{}, path:{},code:{}, resp:{}, data:{},", mUserId, mPath, mResponseCode,
                       mResponseData, mData);
}

} // namespace vyr
