# The store identity of the build. Everything the game opens in a store comes from here.
set(VIGIL_PACKAGE_NAME "com.vigilteam.vigil" CACHE STRING "Store package identifier of the app")
set(VIGIL_STORE_APP_PAGE "https://play.google.com/store/apps/details"
    CACHE STRING "Store page showing one app; the package is appended as ?id=")
set(VIGIL_STORE_DEVELOPER_PAGE "https://play.google.com/store/apps/developer?id=Vigil+Team"
    CACHE STRING "Store page listing the publisher's apps")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(vigil_build_settings INTERFACE)
target_include_directories(vigil_build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
