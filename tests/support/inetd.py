#!/usr/bin/env python3
"""Serves the listening socket it inherits (its descriptor, the first argument) the way inetd does: each connection
is handed to a new process of the given command as its standard input and output. The test
that started it binds the socket once and keeps it, so a server it stops and starts again
answers on the same port without ever letting it go. Ends on SIGTERM, with the sessions and
whatever they started; they stay in its process group, which the test ends as a whole too."""
import os
import signal
import socket
import subprocess
import sys

listener = socket.socket(fileno=int(sys.argv[1]))
listener.set_inheritable(False)
# A server that ran on the socket before may have left it non-blocking.
listener.setblocking(True)
command = sys.argv[2:]
sessions = []


def descendants(root):
    """The processes started under root, as /proc tells it."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                text = stat.read()
        except OSError:
            continue
        # "pid (name) state ppid ...": the name may hold blanks and parentheses.
        parent = int(text[text.rindex(b")") + 2:].split()[1])
        children.setdefault(parent, []).append(int(entry))
    found, open_ = [], [root]
    while open_:
        for child in children.get(open_.pop(), []):
            found.append(child)
            open_.append(child)
    return found


def end(signum, frame):
    # A session's server forks processes of its own: they go with it.
    for pid in descendants(os.getpid()):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    for session in sessions:
        session.wait()
    os._exit(0)


signal.signal(signal.SIGTERM, end)
signal.signal(signal.SIGINT, end)
print("READY", flush=True)

while True:
    try:
        connection, _ = listener.accept()
    except InterruptedError:
        continue
    connection.setblocking(True)
    sessions = [s for s in sessions if s.poll() is None]
    sessions.append(subprocess.Popen(command, stdin=connection.fileno(), stdout=connection.fileno(),
                                     close_fds=True))
    connection.close()
