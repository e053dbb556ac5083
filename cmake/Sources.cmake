# Lists every .cpp file below a folder, but for a main.cpp.
function(tezmo_sources result folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# What nearly every file includes. Only other people's headers are precompiled, since they never change.
set(TEZMO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <random> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)
set(TEZMO_ENGINE_HEADERS ${TEZMO_COMMON_HEADERS} <glm/glm.hpp> <sigc++/sigc++.h>)
