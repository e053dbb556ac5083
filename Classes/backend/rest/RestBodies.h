#pragma once

#include "backend/records/Identity.h"
#include "backend/records/Inbox.h"
#include "backend/records/PurchaseOrder.h"
#include "backend/records/Score.h"

#include <string>
#include <vector>

// The JSON bodies of requests, byte for byte as the server expects them. It wants most numbers as strings.
namespace vyr::body {

std::string scores(const std::vector<Score>& list);
std::string ids(const std::vector<std::string>& list);
// Items without a receiver are left out.
std::string gifts(const std::string& fromUserId, const std::vector<InboxGift>& list);
std::string requests(const std::string& fromUserId, const std::vector<InboxRequest>& list);
std::string order(const PurchaseOrder& order);
std::string deletion(const std::string& userId, int64_t delay);
std::string identityLink(const Identity& identity);
// The ids travel as numbers, so those that are not all digits are left out.
std::string identitySearch(const std::vector<std::string>& externalIds);
// One sub-request for each Variant::Field in the mask.
std::string batch(const std::string& userId, uint32_t fields);

} // namespace vyr::body
