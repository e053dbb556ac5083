# The messages that cross the Java bridge. Each schema lies beside the bridge that uses it.
set(TEZMO_MESSAGES_FOLDER ${PROJECT_BINARY_DIR}/messages)
file(MAKE_DIRECTORY ${TEZMO_MESSAGES_FOLDER})

add_library(messages STATIC)
target_include_directories(messages PRIVATE ${TEZMO_MESSAGES_FOLDER})
target_link_libraries(messages PRIVATE protobuf::libprotobuf-lite)

foreach(schema analytics/AnalyticsModels gcenter/GCenterModels iap/IAPModels sso/core/SSOModels)
    set(source ${PROJECT_SOURCE_DIR}/Classes/com/${schema}.proto)
    set(generated ${TEZMO_MESSAGES_FOLDER}/com/${schema}.pb)
    add_custom_command(OUTPUT ${generated}.cc ${generated}.h
        COMMAND protobuf::protoc -I${PROJECT_SOURCE_DIR}/Classes --cpp_out=lite:${TEZMO_MESSAGES_FOLDER} ${source}
        DEPENDS ${source})
    target_sources(messages PRIVATE ${generated}.cc)
endforeach()

# Shows the generated headers to one folder of a target, and hides them from the rest.
function(tezmo_use_messages target folder)
    tezmo_sources(sources ${folder})
    set_source_files_properties(${sources} PROPERTIES INCLUDE_DIRECTORIES ${TEZMO_MESSAGES_FOLDER})
    target_link_libraries(${target} PRIVATE messages)
endfunction()
