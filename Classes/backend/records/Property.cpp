/*
 * Writes the fields as JSON text by way of the base map.
 */
#include "backend/records/Property.h"

#include "backend/JsonText.h"

namespace vyr {

std::string Property::to_json() const {
    return writeJson(Json(static_cast<const value::Map&>(*this)));
}

} // namespace vyr
