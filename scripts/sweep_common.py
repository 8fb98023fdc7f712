"""What the sweeps share: a server of a run's own, the player's settings seeded and checked, and the faults in a log."""
import json
import pathlib
import re
import signal
import subprocess
import time

SETTINGS = {"ostrel.mouseSens": 3.5, "ostrel.volMaster": 0.25, "ostrel.grass": 0, "ostrel.sweep.kept": "Ёжик"}
FAULTS = re.compile(r"ERROR: (Address|Leak|Thread)Sanitizer|runtime error:|fatal signal|terminate called")
POLL_SECONDS = 0.02
SIGTERM_BIT = 1 << (signal.SIGTERM - 1)


def read(path):
    return path.read_text(encoding="utf-8", errors="replace") if path.exists() else ""


def start_server(build, log, switches=()):
    """Starts a server on a free port. Gives the process and the address that it listens on."""
    server = subprocess.Popen([build / "ostrel-devserver", "-port", "0", *switches], stdout=log,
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
