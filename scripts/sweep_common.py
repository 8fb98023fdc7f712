"""What the sweeps share: the command line, a server and a client of a run's own, the player's settings seeded and
checked, the faults in a log, and the table that judges every run."""
import concurrent.futures
import contextlib
import json
import os
import pathlib
import re
import signal
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILD = pathlib.Path(os.environ.get("OSTREL_BUILD", ROOT / "build/release"))

SETTINGS = {"ostrel.mouseSens": 3.5, "ostrel.volMaster": 0.25, "ostrel.grass": 0, "ostrel.sweep.kept": "Ёжик"}
FAULTS = re.compile(r"ERROR: (Address|Leak|Thread)Sanitizer|runtime error:|fatal signal|terminate called")
POLL_SECONDS = 0.02
SIGTERM_BIT = 1 << (signal.SIGTERM - 1)
IN_THE_WORLD = "start-up: in the world"  # The report's line once the client stands in the world.


def read(path):
    return path.read_text(encoding="utf-8", errors="replace") if path.exists() else ""


def logs_folder(usage, name):
    """Reads the command line, which names at most the folder for the logs (default build/NAME), and gives that
    folder. Ends with the usage, or when the game is not built."""
    if len(sys.argv) > 2 or (len(sys.argv) == 2 and sys.argv[1].startswith("-")):
        sys.exit(usage)
    if not (BUILD / "ostrel").exists():
        sys.exit(f"The game is not built in {BUILD} yet")
    return pathlib.Path(sys.argv[1] if len(sys.argv) == 2 else ROOT / "build" / name).resolve()


def lay_out(folder, script):
    """Makes a run's folder and writes its script there. Gives the path of its report, with any old one gone."""
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "script.shots").write_text(script, encoding="utf-8")
    report = folder / "shots_log.txt"
    report.unlink(missing_ok=True)
    return report


def start_server(log, switches=()):
    """Starts a server on a free port. Gives the process and the address that it listens on."""
    server = subprocess.Popen([BUILD / "ostrel-devserver", "-port", "0", *switches], stdout=log,
                              stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and server.poll() is None:
        if found := re.search(r"^listening on (\S+)$", pathlib.Path(log.name).read_text(), re.M):
            return server, found[1]
        time.sleep(POLL_SECONDS)
    server.kill()
    raise RuntimeError(f"the server did not start, see {log.name}")


def takes_end_signal(process):
    """True once the program catches the end signal, as it does from the moment its window opens."""
    try:
        status = pathlib.Path(f"/proc/{process.pid}/status").read_text()
    except OSError:
        return False
    caught = re.search(r"^SigCgt:\s*([0-9a-f]+)$", status, re.M)
    return bool(caught and int(caught[1], 16) & SIGTERM_BIT)


def start_client(folder, address, settings, log, extra_environment=None):
    """Starts the game without a display on the run's script, joining `address`, with its settings in `settings`."""
    # The sweeps look for crashes and undefined behaviour on the way out; leaks are for the unit tests and the fuzzers
    # to find. The leak checker stops every thread of the program as it ends, and in about one run of 150 that stop
    # has crashed the checker itself (its tracer took a segmentation fault), which ends the run with 1.
    environment = {**os.environ, "XDG_CONFIG_HOME": str(settings), "ASAN_OPTIONS": "detect_leaks=0",
                   **(extra_environment or {})}
    command = [BUILD / "ostrel", "-headless", "-shots", folder / "script.shots", "-shotdir", folder, "-connect",
               address]
    return subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=environment)


def overran(client, deadline):
    """Kills a client still running past its deadline. True when it did."""
    if time.monotonic() <= deadline:
        return False
    client.kill()
    client.wait()
    return True


def phase(folder, before_joining):
    """Where the run's client stands by its report and the server's log: in the world, loading it, or, before the
    server took it in, `before_joining`."""
    if IN_THE_WORLD in read(folder / "shots_log.txt"):
        return "in the world"
    return "loading" if " joined as player " in read(folder / "server.log") else before_joining


@contextlib.contextmanager
def player_settings():
    """A settings folder of the run's own, seeded with a player's settings."""
    with tempfile.TemporaryDirectory() as folder:
        seed_settings(pathlib.Path(folder))
        yield pathlib.Path(folder)


def seed_settings(folder):
    file = folder / "ostrel-kethra" / "preferences.json"
    file.parent.mkdir(parents=True)
    file.write_text(json.dumps(SETTINGS, ensure_ascii=False), encoding="utf-8")
    file.chmod(0o600)


def settings_fault(folder):
    file = folder / "ostrel-kethra" / "preferences.json"
    if (file.stat().st_mode & 0o777) != 0o600:
        return "the settings file is readable by others"
    try:
        values = json.loads(file.read_text(encoding="utf-8"))
    except ValueError as error:
        return f"the settings file does not read: {error}"
    lost = [key for key, value in SETTINGS.items() if values.get(key) != value]
    aside = sorted(p.name for p in file.parent.iterdir() if ".unreadable" in p.name)
    return f"settings lost: {lost}" if lost else f"settings set aside: {aside}" if aside else None


def log_faults(path, limit=3):
    return [f"{path.name}: {line}" for line in read(path).splitlines() if FAULTS.search(line)][:limit]


def end_faults(logs, settings, ended):
    """The faults that every run is judged by at its end: what its logs show, and, for a client that `ended` by itself
    rather than being killed on a hang, settings that are not whole."""
    faults = [fault for log in logs for fault in log_faults(log)]
    if ended and (fault := settings_fault(settings)):
        faults.append(fault)
    return faults


def verdict(faults):
    return "; ".join(faults) or "clean"


def sweep(runs, play, first_run):
    """Plays every run, a few at a time, with `play(index, run)`. `first_run` ends the opening line: what the first
    run showed. Gives each run's result and the moment the sweep began."""
    jobs = max(1, len(os.sched_getaffinity(0)) // 4)  # A quarter of the processors that this may run on.
    print(f"{len(runs)} runs, {jobs} at a time; the first run {first_run}")
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda indexed: play(*indexed), enumerate(runs)))
    return results, started


def conclude(header, rows, failed, started, out):
    """Prints the table of every run and how many were clean, and ends with the sweep's verdict."""
    print(header)
    for row in rows:
        print(row)
    print(f"{len(rows) - failed} of {len(rows)} clean in {time.monotonic() - started:.0f} s; logs in {out}")
    sys.exit(1 if failed else 0)
