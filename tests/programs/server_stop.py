#!/usr/bin/env python3
"""brimlet-server, busy with costly bodies from four hosts while a player's logs are taken, stops within seconds of
SIGTERM, and every log that it acknowledged is in its database afterwards.

SERVER names the program; SCRATCH a folder to keep its data in.
"""

import gzip
import json
import os
import signal
import socket
import sqlite3
import subprocess
import sys
import threading
import time

SERVER, SCRATCH = os.environ["SERVER"], os.environ["SCRATCH"]
STOP_SECONDS = 10


def post(address, port, endpoint, body, encoding=None):
    """One request on a connection of its own. The answer's envelope, or None."""
    head = f"POST /{endpoint} HTTP/1.1\r\nHost: x\r\nContent-Length: {len(body)}\r\n"
    if encoding:
        head += f"Content-Encoding: {encoding}\r\n"
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=5, source_address=(address, 0)) as connection:
            connection.sendall(head.encode() + b"\r\n" + body)
            answer = b""
            while b"}}" not in answer:
                chunk = connection.recv(65536)
                if not chunk:
                    break
                answer += chunk
            return json.loads(answer.partition(b"\r\n\r\n")[2])
    except (OSError, ValueError):
        return None


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def main():
    data = os.path.join(SCRATCH, "stopped")
    server = subprocess.Popen([SERVER, "--data-dir", data, "--listen", "127.0.0.1:0"], stdout=subprocess.PIPE,
                              text=True)
    port = int(server.stdout.readline().rsplit(":", 1)[1])
    costly = gzip.compress(b"[" + b",".join([b"{}"] * 349_000) + b"]")
    stopping = threading.Event()

    def flood(address):
        while not stopping.is_set():
            post(address, port, "account/create_guest", costly, "gzip")

    acknowledged = []

    def log(until):
        """Until then, or until one is acknowledged, for half a minute at most."""
        limit = time.monotonic() + 30
        while time.monotonic() < until or (not acknowledged and time.monotonic() < limit):
            serial = f"kept-{len(acknowledged)}"
            answer = post("127.0.0.1", port, "log/client_actions", json.dumps({"logs": [{"srl": serial}]}).encode())
            if answer is not None and "error" not in answer:
                acknowledged.append(serial)

    # Some before the flood, in case none gets through beside it on a slow machine.
    log(time.monotonic() + 0.5)
    flooders = [threading.Thread(target=flood, args=(f"127.0.0.{host}",)) for host in range(2, 6)]
    for flooder in flooders:
        flooder.start()
    log(time.monotonic() + 2)

    began = time.monotonic()
    server.send_signal(signal.SIGTERM)
    try:
        server.wait(timeout=STOP_SECONDS)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()
        fail(f"the server still ran {STOP_SECONDS} s after SIGTERM")
    finally:
        stopping.set()
        for flooder in flooders:
            flooder.join()
    print(f"stopped {time.monotonic() - began:.1f} s after SIGTERM, {len(acknowledged)} logs acknowledged")

    with sqlite3.connect(os.path.join(data, "server.db")) as database:
        kept = {serial for (serial,) in database.execute("SELECT srl FROM action_logs")}
    lost = [serial for serial in acknowledged if serial not in kept]
    if not acknowledged or lost:
        fail(f"{len(acknowledged)} logs acknowledged, of which lost: {lost[:10]}")


if __name__ == "__main__":
    main()
