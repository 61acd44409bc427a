# Every target of ours builds without warnings.
function(checkpoint_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
