# Builds the web interface into ui/dist when its packages are installed, then touches STAMP.
#   cmake -DUI_DIR=… -DSTAMP=… -P build_ui.cmake
if(EXISTS "${UI_DIR}/node_modules")
  execute_process(COMMAND npm run --silent build WORKING_DIRECTORY "${UI_DIR}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Building the web interface failed (npm run build in ${UI_DIR})")
  endif()
elseif(NOT EXISTS "${UI_DIR}/dist/index.html")
  message(FATAL_ERROR "The web interface is not built and its packages are not installed: run scripts/setup")
endif()
# Ninja makes the folders of a command's outputs; Make does not.
get_filename_component(stamp_dir "${STAMP}" DIRECTORY)
file(MAKE_DIRECTORY "${stamp_dir}")
file(TOUCH "${STAMP}")
