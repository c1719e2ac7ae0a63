# Everything that the game loads ends up in one folder beside bin/ and lib/.
set(PENNYFOLD_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")

# Pillow, fontTools and NumPy are installed for the system's interpreter, which need not be the first on PATH.
find_program(PENNYFOLD_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

add_custom_target(assets ALL)

# Makes the target `assets` depend on the given outputs of this folder's custom commands.
function(pennyfold_add_assets name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(assets ${name})
endfunction()
