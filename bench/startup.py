#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Start-up benchmark: time from exec until the main window is mapped on a
private Xvfb display, then until its first frame is painted, and the
process's peak resident memory (VmHWM) at the first frame, for QuellOrn with
sound on, with sound off, and the floor program (a bare Qt window of the same
shape). Runs are interleaved; the first round is reported apart as the cold
start.

The window is watched with X events, not by polling: SubstructureNotify on
the root window gives each new window (CreateNotify), on which a DAMAGE
object is made at once, and the MapNotify of the window with the caption;
the first DamageNotify of that window is its first paint reaching the
server."""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay
from Xlib.ext import damage

CAPTION = "Quellorn"


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def program_folder(build, sound):
    """A copy of the program folder with a valid settings file, so no message
    box holds the main window back."""
    folder = tempfile.mkdtemp(prefix="quellorn-bench-")
    shutil.copy2(os.path.join(build, "quellorn"), folder)
    for name in os.listdir(build):
        if name.endswith((".wav", ".txt", ".so")):
            shutil.copy2(os.path.join(build, name), folder)
    with open(os.path.join(folder, "quellorn.cfg"), "wb") as cfg:
        cfg.write(b"10\r\n%d\r\n\\dutch.txt\r\n0\r\n1\r\n0\r\n" % (1 if sound else 2))
    return os.path.join(folder, "quellorn")


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def measure(disp, command, env, timeout=20.0):
    """Milliseconds to the main window's map and to its first paint, and the
    peak memory in KiB at the first paint."""
    root = disp.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    disp.sync()
    while disp.pending_events():
        disp.next_event()
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = start + timeout
        main, mapped = None, None
        painted = {}  # window id: when its first damage came
        while True:
            while disp.pending_events():
                event = disp.next_event()
                now = time.perf_counter()
                if event.type == X.CreateNotify:
                    # Watched from its creation, so no paint can be missed.
                    event.window.damage_create(damage.DamageReportNonEmpty)
                    disp.flush()
                elif event.type == X.MapNotify and main is None:
                    try:
                        name = event.window.get_wm_name()
                        width = event.window.get_geometry().width
                    except Exception:
                        continue
                    if name == CAPTION and width >= 400:
                        main, mapped = event.window.id, now
                elif event.type == disp.extension_event.DamageNotify:
                    painted.setdefault(event.drawable.id, now)
                if main is not None and main in painted:
                    return ((mapped - start) * 1000.0, (painted[main] - start) * 1000.0,
                            peak_rss_kib(proc.pid))
            left = deadline - time.perf_counter()
            if left <= 0 or proc.poll() is not None:
                raise RuntimeError(f"{command[0]}: no painted window within {timeout} s")
            select.select([disp.fileno()], [], [], min(left, 0.5))
    finally:
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        # The server frees each window's damage object with the window.
        disp.sync()
        while disp.pending_events():
            disp.next_event()


def summary(values):
    return min(values), statistics.median(values), max(values)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default=os.path.join(here, "..", "build-release"))
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    xvfb, name = start_xvfb()
    folders = []
    try:
        # A runtime folder of its own, so that no QuellOrn running elsewhere
        # is handed the starts being measured.
        runtime = tempfile.mkdtemp(prefix="quellorn-runtime-")
        env = dict(os.environ, DISPLAY=name, XDG_RUNTIME_DIR=runtime)
        env.pop("QT_QPA_PLATFORM", None)
        disp = xdisplay.Display(name)
        disp.damage_query_version()
        variants = {
            "sound on": [program_folder(build, True)],
            "sound off": [program_folder(build, False)],
            "floor": [os.path.join(build, "bench", "startup_floor")],
        }
        folders = [os.path.dirname(v[0]) for k, v in variants.items() if k != "floor"]
        results = {k: [] for k in variants}
        for _ in range(args.runs + 1):  # round 0 is the cold start
            for key, command in variants.items():
                results[key].append(measure(disp, command, env))

        print(f"{args.runs} warm runs each, interleaved, after one cold round; display {name}")
        print(f"{'':10} {'':8} {'cold':>7} {'min':>7} {'median':>7} {'max':>7}")
        medians = {}
        for key, runs in results.items():
            cold, warm = runs[0], runs[1:]
            medians[key] = []
            for column, (label, unit) in enumerate((("mapped", "ms"), ("painted", "ms"),
                                                    ("memory", "KiB"))):
                low, middle, high = summary([r[column] for r in warm])
                medians[key].append(middle)
                form = "7.1f" if unit == "ms" else "7.0f"
                print(f"{key if column == 0 else '':10} {label + ' ' + unit:8} "
                      f"{cold[column]:{form}} {low:{form}} {middle:{form}} {high:{form}}")
        floor = medians["floor"]
        for key in ("sound off", "sound on"):
            mapped, painted, memory = (medians[key][i] / floor[i] for i in range(3))
            print(f"{key}: mapped {mapped:.2f} x floor, first paint {painted:.2f} x floor, "
                  f"peak memory {memory:.2f} x floor")
    finally:
        xvfb.terminate()
        xvfb.wait()
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
