# Writes the asset manifest: one line per file of ASSETS, "<sha256> <size> <path>", sorted by
# path. Run at build time: cmake -DASSETS=dir -DOUT=file -P AssetManifest.cmake
file(GLOB_RECURSE files RELATIVE ${ASSETS} ${ASSETS}/*)
list(REMOVE_ITEM files assets.manifest)
list(SORT files)
set(text "catline-assets 1\n")
foreach(name ${files})
  file(SHA256 ${ASSETS}/${name} hash)
  file(SIZE ${ASSETS}/${name} size)
  string(APPEND text "${hash} ${size} ${name}\n")
endforeach()
# Rewritten only when it changes, so nothing downstream rebuilds for nothing.
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
