#!/bin/sh
# Stands in for antlr3 in the generation step's tests: ends as the mode in
# $STAND_IN tells. Writes the Java options it was given to the output
# directory (after -o) first.
while [ $# -gt 0 ]; do
  if [ "$1" = -o ]; then out=$2; fi
  grammar=$1
  shift
done
name=${grammar%.g}
printf '%s\n' "$JDK_JAVA_OPTIONS" > "$out/java-options"
# What the tool makes of a combined grammar.
write() {
  for file in "$@"; do echo "/* $file */" > "$out/$file"; done
}
write_all() {
  write "${name}Lexer.c" "${name}Lexer.h" "${name}Parser.c" "${name}Parser.h" "$name.tokens"
}
case "$STAND_IN" in
  ok)
    echo "NOTE: Picked up JDK_JAVA_OPTIONS: $JDK_JAVA_OPTIONS" >&2
    write_all
    exit 0 ;;
  nothing)
    exit 0 ;;
  lexer-only)
    write "${name}Lexer.c" "${name}Lexer.h"
    exit 0 ;;
  out-of-memory)
    echo 'Exception in thread "main" java.lang.OutOfMemoryError: Java heap space' >&2
    echo '	at org.antlr.analysis.NFAToDFAConverter.closure(NFAToDFAConverter.java:632)' >&2
    exit 1 ;;
  gc-overhead)
    echo 'Exception in thread "main" java.lang.OutOfMemoryError: GC overhead limit exceeded' >&2
    exit 1 ;;
  out-of-memory-unsaid)
    echo 'Exception in thread "main" ' >&2
    echo 'Exception: java.lang.OutOfMemoryError thrown from the UncaughtExceptionHandler in thread "main"' >&2
    exit 1 ;;
  out-of-metaspace)
    echo 'Exception in thread "main" java.lang.OutOfMemoryError: Metaspace' >&2
    echo '	at org.antlr.tool.ErrorManager.warning(ErrorManager.java:639)' >&2
    exit 1 ;;
  killed)
    kill -KILL $$ ;;
  terminated)
    kill -TERM $$ ;;
  segfault)
    kill -SEGV $$ ;;
  jvm-terminated)
    exit 143 ;;
  grammar-error)
    echo 'error(100): G.g:3:1: syntax error: no viable alternative' >&2
    exit 1 ;;
  error-exit-0)
    echo 'error(10): internal error: G.g:3:1: unexpected end of rule' >&2
    write_all
    exit 0 ;;
esac
exit 3
