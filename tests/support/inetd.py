#!/usr/bin/env python3
"""Serves the listening socket it inherits (its descriptor, the first argument) the way inetd does: each connection
is handed to a new process of the given command as its standard input and output. The test
that started it binds the socket once and keeps it, so a server it stops and starts again
answers on the same port without ever letting it go. Ends on SIGTERM, with the sessions."""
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


def end(signum, frame):
    for session in sessions:
        if session.poll() is None:
            session.kill()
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
