# Sources are collected by folder so that adding a file needs no CMake edit.
function(checkpoint_glob out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out} ${files} PARENT_SCOPE)
endfunction()
