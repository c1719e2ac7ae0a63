find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 glesv2 openal sndfile)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fontconfig)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET tinyxml2 spng)

find_package(glm REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

# Only the headers of the JDK: the library must also load where there is no Java.
find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
add_library(JavaHeaders INTERFACE IMPORTED)
target_include_directories(JavaHeaders INTERFACE "${jdk_bin}/../include" "${jdk_bin}/../include/linux")
