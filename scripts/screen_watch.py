"""Reads a virtual display's screen back at a steady pace, and tells when a program's world first showed on it.

The display keeps its screen in a file (Xvfb's -fbdir), which is read in place. Each reading keeps only the mean
colour of each square of the screen, enough to tell a loading screen from the world and cheap enough to take ten times
a second beside the programs measured.
"""
import mmap
import pathlib
import struct
import threading
import time

PERIOD_SECONDS = 0.11
SQUARE = 40  # Pixels on a side.
SAMPLE_STEP = 8  # Pixels between those read in a square, both ways.
SAME_LEVELS = 24  # A square is unchanged while each of its channels' means stays within this many levels of 255.
WORLD_SHARE = 0.5  # A screen shows the world when at least this share of its squares are as in the world.


class ScreenWatch:
    """Reads the screen every PERIOD_SECONDS from `start` on, on a thread of its own, until it is left."""

    def __init__(self, folder):
        self._path = pathlib.Path(folder) / "Xvfb_screen0"
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self.start = None
        self.readings = []  # (seconds since start, squares)

    def __enter__(self):
        self.start = time.monotonic()
        self._thread.start()
        return self

    def __exit__(self, *failure):
        self._stop.set()
        self._thread.join()

    def restart(self):
        """Counts from now on, and forgets what was read before."""
        self.start = time.monotonic()
        self.readings = []

    def reading_at(self, seconds):
        """The last reading taken no later than `seconds` after the start."""
        return next((squares for at, squares in reversed(self.readings) if at <= seconds), None)

    def _read(self):
        with self._path.open("rb") as file, mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ) as screen:
            layout = Layout(screen)
            while not self._stop.wait(PERIOD_SECONDS - (time.monotonic() - self.start) % PERIOD_SECONDS):
                self.readings.append((time.monotonic() - self.start, layout.squares(screen)))


class Layout:
    """Where the pixels lie in the screen file: an XWD header, a colour map, then rows of 32-bit pixels, blue first."""

    def __init__(self, screen):
        header_size, width, height, row_bytes, colours = (struct.unpack_from(">I", screen, 4 * field)[0]
                                                          for field in (0, 4, 5, 12, 19))
        self.first_pixel = header_size + 12 * colours
        self.across, self.down, self.row_bytes = width // SQUARE, height // SQUARE, row_bytes

    def squares(self, screen):
        """The mean red, green and blue of each square, row by row."""
        sums = [0] * (3 * self.across * self.down)
        for y in range(0, self.down * SQUARE, SAMPLE_STEP):
            start = self.first_pixel + y * self.row_bytes
            row = screen[start : start + 4 * self.across * SQUARE]
            first = 3 * (y // SQUARE) * self.across
            for x in range(0, self.across * SQUARE, SAMPLE_STEP):
                square = first + 3 * (x // SQUARE)
                sums[square] += row[4 * x + 2]
                sums[square + 1] += row[4 * x + 1]
                sums[square + 2] += row[4 * x]
        samples = (SQUARE // SAMPLE_STEP) ** 2
        return [total // samples for total in sums]


def share_alike(squares, other):
    """The share of the squares whose colour is the same in both readings, within SAME_LEVELS."""
    count = len(squares) // 3
    alike = sum(all(abs(squares[3 * i + c] - other[3 * i + c]) <= SAME_LEVELS for c in range(3)) for i in range(count))
    return alike / max(count, 1)


def is_flat(squares):
    """Whether the screen is one colour: no window on it yet, or none any more."""
    return share_alike(squares, squares[:3] * (len(squares) // 3)) == 1.0


def standing_screen(readings):
    """Seconds to the last reading of the screen that stood longest without changing, and that reading; None while
    every reading is one colour. The world stands longer than the loading screen before it, and than whatever the
    window shows as the program closes, so a late change of the screen is not taken for the world."""
    longest, first = None, None
    for index, (at, squares) in enumerate(readings):
        if first is None or share_alike(squares, readings[first][1]) < WORLD_SHARE:
            first = None if is_flat(squares) else index
        if first is not None and (longest is None or at - readings[first][0] >= longest[0]):
            longest = at - readings[first][0], index
    return readings[longest[1]] if longest else None


def world_shown_at(readings, world, until):
    """Seconds to the first reading from which every one up to `until` shows the world as `world` does, or None when
    `world` is one colour or no reading after the first does."""
    if is_flat(world):
        return None
    shown = None
    for at, squares in readings:
        if at > until:
            break
        if share_alike(squares, world) < WORLD_SHARE:
            shown = None
        elif shown is None:
            shown = at
    return shown if shown and shown > readings[0][0] else None
