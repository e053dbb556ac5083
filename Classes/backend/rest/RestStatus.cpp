/*
 * Gives statuses a readable form for text and streams.
 */
#include "backend/rest/RestStatus.h"

#include <ostream>

namespace vyr {

std::string toString(RestStatus status) {
    switch (status) {
    case RestStatus::SUCCESS: return "RestStatus::SUCCESS";
    case RestStatus::FAILED: return "RestStatus::FAILED";
    case RestStatus::NETWORK_ERROR: return "RestStatus::NETWORK_ERROR";
    case RestStatus::USER_NOT_FOUND: return "RestStatus::USER_NOT_FOUND";
    }
    // Reached by a number cast to RestStatus that matches no enumerator. A new enumerator needs
    // its own case above.
    return "RestStatus::???";
}

std::ostream& operator<<(std::ostream& stream, RestStatus status) {
    return stream << toString(status);
}

} // namespace vyr
