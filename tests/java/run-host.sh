#!/usr/bin/env bash
# run-host.sh HOST CLASS LIBRARY ASSETS: compiles a Java host and runs a test in a JVM that checks every JNI call.
# shellcheck source=tests/java/host.sh
source "$(dirname "$0")/host.sh"
host=$1 class=$2 library=$3 assets=$4

make_settled_store
compile_java_host "$host"
run_java_host "$class" "$library" "$assets"
