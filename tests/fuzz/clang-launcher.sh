#!/bin/sh
# Compiler and linker launcher of the fuzzer: CMake calls it as
# "clang-launcher.sh <clang++> <project compiler> <arguments...>" and it runs
# clang++ with the arguments in place of the project's compiler.
clang="$1"
shift 2
exec "$clang" "$@"
