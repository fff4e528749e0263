#!/usr/bin/env python3
"""Takes every port on 127.0.0.1 that a listening socket lets go, within about a millisecond,
and holds it for a while (10 s by default), as a busy machine's other processes may: run it
beside the suite to show that no test serves again on a port it released.

    python3 scripts/take-released-ports.py [--hold SECONDS] [--minutes N]
"""
import argparse
import socket
import struct
import sys
import time

parser = argparse.ArgumentParser()
parser.add_argument("--hold", type=float, default=10.0, help="how long a taken port is held")
parser.add_argument("--minutes", type=float, default=120.0, help="when to stop")
args = parser.parse_args()

TCP_LISTEN = 10
SOCK_DIAG_BY_FAMILY = 20
NLMSG_DONE = 3
NETLINK_SOCK_DIAG = 4


def listening():
    """The ports of the IPv4 sockets listening on 127.0.0.1 or every address, asked of the kernel
    through sock_diag: the listening ones alone, quick however many connections the machine has."""
    request = struct.pack("=BBBBI", socket.AF_INET, socket.IPPROTO_TCP, 0, 0, 1 << TCP_LISTEN) + bytes(48)
    header = struct.pack("=IHHII", 16 + len(request), SOCK_DIAG_BY_FAMILY, 0x301, 1, 0)
    ports = set()
    with socket.socket(socket.AF_NETLINK, socket.SOCK_DGRAM, NETLINK_SOCK_DIAG) as diag:
        diag.send(header + request)
        while True:
            data = diag.recv(1 << 16)
            offset = 0
            while offset + 16 <= len(data):
                length, kind = struct.unpack_from("=IH", data, offset)
                if kind == NLMSG_DONE or length < 16:
                    return ports
                body = offset + 16
                port = struct.unpack_from("!H", data, body + 4)[0]
                address = data[body + 8:body + 12]
                if address in (b"\x7f\x00\x00\x01", b"\x00\x00\x00\x00"):
                    ports.add(port)
                offset += (length + 3) & ~3


held = {}
taken = 0
seen = listening()
end = time.monotonic() + args.minutes * 60
while time.monotonic() < end:
    now = time.monotonic()
    current = listening()
    for port in seen - current:
        if port in held:
            continue
        grab = socket.socket()
        try:
            grab.bind(("127.0.0.1", port))
            grab.listen(1)
        except OSError:
            grab.close()
            continue
        held[port] = (grab, now + args.hold)
        taken += 1
        print("took %d" % port, flush=True)
    for port, (grab, until) in list(held.items()):
        if now >= until:
            grab.close()
            del held[port]
            # Its own release is not another's.
            current.discard(port)
    seen = current | set(held)
    time.sleep(0.001)
print("took %d ports in all" % taken, file=sys.stderr)
