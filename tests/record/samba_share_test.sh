#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The authors of Группы слов
# SPDX-License-Identifier: GPL-3.0-or-later
# Thirty machines write their records into one results folder on a Samba
# share at once, and none is lost: Debian's smbd serves a share of the
# test's own on 127.0.0.1 (port 4450, nothing outside the machine), mounted
# through smbnetfs (SMB over FUSE; no kernel SMB client needed); thirty
# processes each go through the whole chain, a write after every screen;
# then every record is on the server's disk, whole, and the report reads 30
# pupils who completed the chain. Then, with the server stopped (a share that
# hangs: each call on it waits 20 s for an error), the real program goes
# through the whole chain without waiting for it, and its record reaches the
# share once the server goes on. Skipped (77) without smbd, smbnetfs, FUSE or
# root, which mounting needs.
#   samba_share_test.sh RECORD_TEST WORD_GROUPS RECORD_CHAIN_TEST
set -euo pipefail
writer=$1 program=$2 pupil=$3
for tool in smbd smbnetfs; do
    command -v $tool >/dev/null || [ -x /usr/sbin/$tool ] || { echo "no $tool: skipped"; exit 77; }
done
[ -e /dev/fuse ] && [ "$(id -u)" = 0 ] || { echo "no FUSE or not root: skipped"; exit 77; }
export PATH=$PATH:/usr/sbin

work=$(mktemp -d)
smbd_pid= pupil_pid=
cleanup() {
    set +e
    [ -n "$pupil_pid" ] && kill "$pupil_pid" 2>/dev/null
    [ -n "$smbd_pid" ] && kill -CONT "$smbd_pid" $(ps -o pid= --ppid "$smbd_pid") 2>/dev/null
    mountpoint -q "$work/mnt" && { umount "$work/mnt" || umount -l "$work/mnt"; }
    [ -n "$smbd_pid" ] && kill "$smbd_pid" 2>/dev/null && wait "$smbd_pid" 2>/dev/null
    rm -rf "$work"
    true
}
trap cleanup EXIT
mkdir -p "$work"/{share,run,lock,state,cache,private,mnt,queue,home/.smb}
chmod 777 "$work/share"
cat >"$work/smb.conf" <<CONF
[global]
  server role = standalone server
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = 4450
  pid directory = $work/run
  lock directory = $work/lock
  state directory = $work/state
  cache directory = $work/cache
  private dir = $work/private
  ncalrpc dir = $work/run/ncalrpc
  log file = $work/smbd.log
  map to guest = Bad User
  load printers = no
  disable spoolss = yes
  server min protocol = SMB2
[results]
  path = $work/share
  read only = no
  guest ok = yes
  force user = root
CONF
# In a session of its own: smbd ends its children through its process group.
# The server and the mount speak UTF-8 whatever locale the test runs in (a
# machine with none leaves them ASCII, and no Cyrillic name could be written),
# as a school's server and mount run with the system's UTF-8 locale.
setsid env LC_ALL=C.UTF-8 smbd --foreground --no-process-group -s "$work/smb.conf" >"$work/smbd.out" 2>&1 &
smbd_pid=$!
for _ in $(seq 100); do
    ss -ltn 2>/dev/null | grep -q '127.0.0.1:4450' && break
    sleep 0.1
done

export HOME=$work/home
printf '[global]\n  client min protocol = SMB2\n' >"$HOME/.smb/smb.conf"
printf 'smb_query_browsers "false"\nauth "127.0.0.1" "guest" ""\nhost 127.0.0.1 visible=true\n' \
    >"$HOME/.smb/smbnetfs.conf"
chmod 600 "$HOME/.smb/smbnetfs.conf"
LC_ALL=C.UTF-8 smbnetfs "$work/mnt"
share="$work/mnt/127.0.0.1:4450/results"
for _ in $(seq 50); do
    [ -d "$share" ] && break
    sleep 0.1
done
[ -d "$share" ] || { echo "the share did not mount"; cat "$work/smbd.log" 2>/dev/null; exit 1; }

pids=()
for i in $(seq 30); do
    "$writer" --write-chain "$share" "$work/queue" "Ученик $i" &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=$((failed + 1))
done
[ "$failed" = 0 ] || { echo "$failed machines could not write to the share"; exit 1; }
queued=$(find "$work/queue" -type f | wc -l)
[ "$queued" = 0 ] || { echo "$queued records went to the queue"; exit 1; }

# On the server's own disk: thirty records, no temporary file left.
files=$(find "$work/share" -type f | wc -l)
records=$(find "$work/share" -type f -name '*.json' | wc -l)
[ "$files" = 30 ] && [ "$records" = 30 ] || { echo "the share holds $files files, $records records"; ls -la "$work/share"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --report "$work/share" --csv "$work/class.csv" 2>"$work/report.err"
if grep -q 'Не прочитано' "$work/report.err"; then
    cat "$work/report.err"
    exit 1
fi
completed=$(grep -c ';пройдено;' "$work/class.csv" || true)
[ "$completed" = 30 ] || { echo "the report reads $completed pupils who completed the chain"; cat "$work/class.csv"; exit 1; }
echo "30 records through Samba, all whole"

# The server and the child serving the share stopped; the pupil goes on.
rm -f "$work/share"/*
server=("$smbd_pid" $(ps -o pid= --ppid "$smbd_pid"))
kill -STOP "${server[@]}"
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config \
    "$pupil" --child complete --results "$share" --pupil "Иванова Мария" --class "5 А" >"$work/pupil.out" &
pupil_pid=$!
for _ in $(seq 150); do
    grep -q "completed the chain" "$work/pupil.out" && break
    sleep 0.1
done
if ! grep -q "completed the chain" "$work/pupil.out"; then
    kill -CONT "${server[@]}"
    echo "the pupil was held by the stopped share: the chain not done within 15 s"
    exit 1
fi
kill -CONT "${server[@]}"
wait "$pupil_pid" || { echo "the program ended with a failure"; exit 1; }
records=$(find "$work/share" -type f -name '*.json' | wc -l)
queued=$( (find "$work/data" -type f -name "*.json" 2>/dev/null || true) | wc -l)
[ "$records" = 1 ] && [ "$queued" = 0 ] || { echo "the share holds $records records, the queue $queued"; exit 1; }
grep -q '"completed": true' "$work/share"/*.json || { echo "the record on the share is not the completed one"; exit 1; }
echo "a stopped share held no pupil; the record reached it afterwards"
