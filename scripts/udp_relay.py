"""A UDP relay that stands between the game and its server and makes the line between them a poor one.

Every datagram, in either direction, may be lost, sent twice or held back for a while; a held datagram that waits
longer than the one after it arrives after it. For a stretch the relay can also lose everything, as a line that goes
dead and comes back. Each client address that writes to the relay gets a socket of its own towards the server, so
that the server sees as many peers as there are clients.
"""
import dataclasses
import heapq
import random
import selectors
import socket
import threading
import time

DATAGRAM_BYTES = 65536
LONGEST_WAIT_SECONDS = 0.05  # The relay looks this often at least whether it is to stop.


@dataclasses.dataclass
class Line:
    """How poor the line is, the same both ways. Shares are of the datagrams; times are in seconds."""
    loss: float = 0.0
    duplicate: float = 0.0
    delay: float = 0.0
    jitter: float = 0.0  # Each datagram waits `delay` plus up to this much more, which reorders them.

    def name(self):
        parts = [f"loss {self.loss:.0%}" if self.loss else "", f"dup {self.duplicate:.0%}" if self.duplicate else "",
                 f"delay {self.delay * 1000:.0f}±{self.jitter * 1000:.0f} ms" if self.delay or self.jitter else ""]
        return ", ".join(part for part in parts if part) or "clean"


CLEAN = Line()


class Relay:
    """Listens on a loopback port and carries datagrams to `server` (host, port) and back, on a thread of its own.
    `on_first` is called on that thread as the first datagram comes, before it is passed on."""

    def __init__(self, server, line, seed, on_first=None):
        self._server = server
        self._line = line
        self._random = random.Random(seed)
        self._dead_until = 0.0
        self._lock = threading.Lock()
        self._held = []  # (due, order, socket, datagram, address): a heap.
        self._order = 0
        self._selector = selectors.DefaultSelector()
        self._listener = self._open()
        self._upstream = {}  # Client address to its socket towards the server.
        self._stop = threading.Event()
        self.first_datagram_at = None
        self._on_first = on_first
        self.datagrams = 0
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    @property
    def address(self):
        host, port = self._listener.getsockname()
        return f"{host}:{port}"

    def set_line(self, line):
        with self._lock:
            self._line = line

    def go_dead(self, seconds):
        """Loses everything, both ways, for that long from now."""
        with self._lock:
            self._dead_until = time.monotonic() + seconds

    def close(self):
        self._stop.set()
        self._thread.join()
        for sock in [self._listener, *self._upstream.values()]:
            sock.close()
        self._selector.close()

    def _open(self, towards=None):
        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        sock.bind(("127.0.0.1", 0))
        sock.setblocking(False)
        self._selector.register(sock, selectors.EVENT_READ, towards)
        return sock

    def _run(self):
        while not self._stop.is_set():
            for key, _ in self._selector.select(self._wait()):
                self._receive(key.fileobj, key.data)
            self._send_due()

    def _wait(self):
        with self._lock:
            if not self._held:
                return LONGEST_WAIT_SECONDS
            return min(LONGEST_WAIT_SECONDS, max(0.0, self._held[0][0] - time.monotonic()))

    def _receive(self, sock, client):
        """`client` is None on the listening socket, else the client address that the upstream socket serves."""
        try:
            datagram, sender = sock.recvfrom(DATAGRAM_BYTES)
        except (BlockingIOError, ConnectionRefusedError):
            return
        if self.first_datagram_at is None:
            self.first_datagram_at = time.monotonic()
            if self._on_first:
                self._on_first()
        self.datagrams += 1
        if client is None:
            if sender not in self._upstream:
                self._upstream[sender] = self._open(towards=sender)
            self._pass(self._upstream[sender], datagram, self._server)
        else:
            self._pass(self._listener, datagram, client)

    def _pass(self, sock, datagram, address):
        with self._lock:
            now, line = time.monotonic(), self._line
            if now < self._dead_until or self._random.random() < line.loss:
                return
            copies = 2 if self._random.random() < line.duplicate else 1
            for _ in range(copies):
                due = now + line.delay + self._random.random() * line.jitter
                self._order += 1
                heapq.heappush(self._held, (due, self._order, sock, datagram, address))

    def _send_due(self):
        now = time.monotonic()
        while True:
            with self._lock:
                if not self._held or self._held[0][0] > now:
                    return
                _, _, sock, datagram, address = heapq.heappop(self._held)
            try:
                sock.sendto(datagram, address)
            except (BlockingIOError, ConnectionRefusedError):
                pass  # A full or closed socket loses the datagram, as a line would.
