#!/bin/sh
# Stands in for antlr3 in the generation step's tests: ends as the mode in
# $STAND_IN tells. Writes the Java options it was given to the output
# directory (after -o) first.
while [ $# -gt 0 ]; do
  if [ "$1" = -o ]; then out=$2; fi
  shift
done
printf '%s\n' "$JDK_JAVA_OPTIONS" > "$out/java-options"
case "$STAND_IN" in
  ok)
    echo "NOTE: Picked up JDK_JAVA_OPTIONS: $JDK_JAVA_OPTIONS" >&2
    exit 0 ;;
  out-of-memory)
    echo 'Exception in thread "main" java.lang.OutOfMemoryError: Java heap space' >&2
    echo '	at org.antlr.analysis.NFAToDFAConverter.closure(NFAToDFAConverter.java:632)' >&2
    exit 1 ;;
  killed)
    kill -KILL $$ ;;
  grammar-error)
    echo 'error(100): G.g:3:1: syntax error: no viable alternative' >&2
    exit 1 ;;
esac
exit 3
