"""What the soak and fault runs in tools/long-checks share: a game to talk to, and a way to run many cases.

PLAYTEST names the program to drive, and JOBS how many cases run at once. The folder of a case that fails is kept, with
the script and the log of each of its starts.
"""

import json
import os
import re
import select
import shlex
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PATIENCE_SECONDS = 600
TROUBLE = re.compile(r"^(error|exception): |runtime error: |Sanitizer")
# How the game reports a fault that was put in its way.
NETWORK_REPORTS = ("The network is unreachable",)
DISK_REPORTS = ("(Input/output error)",)
# And a server that is not on the port of the last start, which any program may take meanwhile.
MOVED_SERVER_REPORTS = ("Couldn't connect to server", "Catalog update failed")
BELONGINGS = ("Coin", "Heart", "CurrentStage", "InGameItem1", "InGameItem2", "InGameItem3", "RankFreePlayCount")


class Failure(Exception):
    pass


def require(condition, complaint):
    if not condition:
        raise Failure(complaint)


def size(name, default):
    return int(os.environ.get(name, default))


def program(preset):
    """The playtest that PLAYTEST names, or else that of the preset, brought up to date."""
    if "PLAYTEST" in os.environ:
        return os.environ["PLAYTEST"]
    subprocess.run([ROOT / "tools/build", preset], check=True)
    return str(ROOT / "build" / preset / "bin/playtest")


class Game:
    """One start of the game on the saved data in folder/data. Leaving the `with` block quits it and reads its log."""

    def __init__(self, playtest, folder, *options, excused=()):
        number = len(list(folder.glob("*.log"))) + 1
        self._log = folder / f"{number}.log"
        self._script = open(folder / f"{number}.txt", "w", buffering=1)
        self._excused = excused + MOVED_SERVER_REPORTS
        self._killed = False
        options = [str(option) for option in options]
        print("# options:", shlex.join(options), file=self._script)
        with open(self._log, "w") as log:
            self._process = subprocess.Popen([playtest, "--data-dir", folder / "data", *options], text=True,
                                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        self._script.close()
        try:
            self._process.communicate(timeout=PATIENCE_SECONDS if kind is None else 5)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        # A logged fault says more than the failure that followed from it.
        for line in self._log.read_text(errors="replace").splitlines():
            if TROUBLE.search(line) and not any(words in line for words in self._excused):
                raise Failure(f"{self._log.name} says: {line}")
        code = self._process.returncode
        require(kind or self._killed or code == 0, f"the game ended with {code}")

    def send(self, command):
        print(command, file=self._script)
        try:
            print(command, file=self._process.stdin, flush=True)
        except BrokenPipeError:
            raise Failure(f"the game was gone before '{command}'") from None

    def attempt(self, command):
        """The answer, which may be a refusal."""
        self.send(command)
        require(select.select([self._process.stdout], [], [], PATIENCE_SECONDS)[0], f"the game hangs in '{command}'")
        line = self._process.stdout.readline()
        require(line, f"the game died in '{command}'")
        return json.loads(line)

    def do(self, *commands):
        """The last answer. Every command must succeed."""
        for command in commands:
            answer = self.attempt(command)
            require(answer["ok"], f"'{command}' failed: {answer.get('error')}")
        return answer

    def kill(self):
        self._killed = True
        self._process.kill()

    def arrive(self):
        """Gets to the lobby and takes the daily reward, which does not offer itself on a new player's first visit."""
        self.do("lobby", "tap LobbyRoot/Attendance", "wait 2", "lobby")

    def belongings(self):
        values = self.do("cheat userdata")["values"]
        return {name: values[name] for name in BELONGINGS}


def payments(folder):
    """The states of the payments in the store's own record, oldest first."""
    ledger = folder / "data/store/ledger.json"
    return [entry["State"] for entry in json.loads(ledger.read_text())] if ledger.exists() else []


def copy_data(source, target):
    shutil.rmtree(target, ignore_errors=True)
    if source.exists():
        shutil.copytree(source, target)


def run_cases(check, cases):
    """Calls check(folder, case) for each case, in parallel. Returns what they returned, or exits if any failed."""

    def run(case):
        folder = Path(tempfile.mkdtemp(prefix="brimlet-soak-"))
        try:
            result = check(folder, case)
        except Failure as failure:
            print(f"FAILED {case}: {failure}\n    see {folder}", flush=True)
            return failure
        shutil.rmtree(folder)
        return result

    with ThreadPoolExecutor(size("JOBS", len(os.sched_getaffinity(0)))) as pool:
        results = list(pool.map(run, cases))
    if failures := sum(isinstance(result, Failure) for result in results):
        sys.exit(f"{failures} of {len(results)} cases failed.")
    return results
