#!/usr/bin/env bash
# Fails, naming the lines, if a layer includes what it must not know of.
cd ../src || exit 2
game='framework|toolkit|data|puzzle|level|meta|services'
status=0

forbid() {
  local pattern=$1
  shift
  if grep -rnsE "^#include [<\"]($pattern)" "$@" | grep .; then status=1; fi
}

forbid "($game|host|drive)/" engine
forbid "($game|drive)/" host
forbid 'host/|drive/|SDL|GLES|bt[A-Z]|Bullet|sqlite3|curl/|zip\.h|ft2build|libsecret|libnotify' ${game//|/ }
exit $status
