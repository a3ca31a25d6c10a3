# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by the build for each layer (cmake -DFILES=a;b -DSTAMP=file -P ...):
# an include that climbs out of its file's folder ("../app/Program.h") would
# reach a layer above past the build's links, so the build refuses it.
# Includes name their folder from the top of the source tree.
foreach(file ${FILES})
  file(STRINGS ${file} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][.][.]?/")
  if(climbing)
    list(GET climbing 0 first)
    message(FATAL_ERROR "${file}: \"${first}\": an include names its folder from the top of the source tree, "
                        "not a path relative to the file")
  endif()
endforeach()
file(TOUCH ${STAMP})
