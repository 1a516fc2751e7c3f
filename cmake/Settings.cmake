# What a publisher sets, as in: cmake -B build -DVELTROW_SERVER=https://example.org
set(VELTROW_SERVER "" CACHE STRING "The promotion server's base address; if empty, the desktop player runs a stand-in")
set(VELTROW_APP_ID 210 CACHE STRING "The app's id on the promotion server")
set(VELTROW_PACKAGE "org.veltrow.clinic" CACHE STRING "The app's package name")
set(VELTROW_JAVA_PACKAGE "org.veltrow.host" CACHE STRING "The package of the Java host's classes")

configure_file(src/bridge/BuildSettings.h.in generated/bridge/BuildSettings.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
