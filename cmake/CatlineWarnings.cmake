# Shared warning and sanitizer flags for every target of the project.
function(catline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Wno-missing-field-initializers)
  # GCC 12 reports string concatenations as overlapping, oversized or out-of-bounds copies,
  # depending on what else the source includes (false positives; ASan checks bounds for real).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local -Wno-restrict -Wno-array-bounds
      -Wno-stringop-overflow -Wno-stringop-overread)
    # The sanitizers' instrumentation makes GCC see uninitialised reads inside the standard
    # library that are not there; the plain build keeps the warning.
    if(CATLINE_SANITIZE)
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
  endif()
  if(CATLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(CATLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Null, alignment and dynamic-type checks on every access make the build half again slower;
  # AddressSanitizer already reports a null access, x86 does not fault on alignment, and the
  # game casts components through typed pointers.
  add_compile_options(-fno-sanitize=alignment,null,vptr)
  # A float converted to an int it does not fit is undefined too; GCC's "undefined" leaves the
  # check out.
  add_compile_options(-fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
  # The sanitizer pass hunts faults, not speed: -O1 with line tables only builds in far less time
  # than -O2 -g and still names the file and line of every frame of a report.
  add_compile_options(-O1 -g1)
endif()
