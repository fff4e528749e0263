#!/usr/bin/env python3
"""FTP server for the publishing tests: serves the listening socket on 127.0.0.1 that the test
holds and hands down as a descriptor, prints its port as "PORT <n>", writes every command to a
log (passwords masked). Stops when its standard input closes."""
import argparse
import errno
import logging
import os
import socket
import struct
import sys
import tempfile
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, _FileReadWriteError
from pyftpdlib.log import config_logging, logger
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--log", required=True)
parser.add_argument("--user", default="user")
parser.add_argument("--password", default="secret")
parser.add_argument("--listen-fd", type=int, required=True,
                    help="the listening socket the test bound and keeps, inherited")
parser.add_argument("--mode", default="plain",
                    choices=["plain", "tls", "home", "dos", "closelogin", "dropupload", "stall", "endless",
                             "hostile", "deletehold", "dropdele", "dropdownload"])
parser.add_argument("--drop-after", type=int, default=4096)
parser.add_argument("--lifetime", type=float, default=120.0)
parser.add_argument("--refuse-delete", default="", help="file name whose deletion is refused")
parser.add_argument("--refuse-store", default="", help="file name whose upload is refused")
parser.add_argument("--refuse-rename", action="store_true", help="refuse every RNFR, as servers without renaming do")
parser.add_argument("--hold-rename", default="",
                    help="file name that a rename onto is carried out for, and never answered")
parser.add_argument("--hold-delete", default="", help="file name whose deletion is carried out, and never answered")
parser.add_argument("--close-on", default="",
                    help="command (STOR, RNTO, RETR, MLSD...) on which the server closes the connection, unanswered")
parser.add_argument("--preliminary-on", default="",
                    help="commands (DELE,RNTO...), each with a file name or not (\"RNTO index.html\"), answered "
                         "with a preliminary 150 and then the connection closed, the command not carried out")
parser.add_argument("--silent-at", default="",
                    help="command (DELE, RNTO, STOR...) from which on the server answers nothing at all, its port "
                         "and connections still open; the command itself is not carried out. GREETING: silent from "
                         "the start, no connection greeted")
parser.add_argument("--mute-handshake", action="store_true",
                    help="AUTH answered 234, and then nothing read or said on that connection: no TLS handshake")
parser.add_argument("--silent-once", action="store_true",
                    help="--silent-at silences the connection it came on only: later connections are served")
parser.add_argument("--mute-data-handshake", action="store_true",
                    help="tls: every protected data connection taken, and its TLS handshake never answered")
parser.add_argument("--reset-on", default="", help="command (USER, PWD...) on which the server resets the connection")
parser.add_argument("--reply-delay-ms", type=int, default=0,
                    help="the greeting, and every command's first answer, that long after the connection or command")
parser.add_argument("--fault-skip", type=int, default=0,
                    help="the first that many commands --preliminary-on or --silent-at names are served as usual")
parser.add_argument("--silent-after", type=int, default=0,
                    help="the same, after that many commands of all connections")
parser.add_argument("--unread-store", default="",
                    help="file name whose upload's data connection the server takes into use and never reads")
parser.add_argument("--refuse-list-options", action="store_true",
                    help="refuse a LIST given options (LIST -a), as servers that know none do")
parser.add_argument("--rate", type=int, default=0, help="bytes per second each data connection takes and sends")
parser.add_argument("--endless-form", default="entries", choices=["entries", "line", "garbage"],
                    help="endless mode: what the listing of a folder named 'endless' sends for ever")
parser.add_argument("--no-mlsd", action="store_true", help="offer no MLST/MLSD, so that folders are listed with LIST")
parser.add_argument("--hostile-form", default="longline",
                    choices=["longline", "longnames", "nulname", "drip", "endlessreply"],
                    help="hostile mode: what the listing of a folder named 'hostile' does")
parser.add_argument("--line-bytes", type=int, default=70000, help="longline: the length of the one long line")
parser.add_argument("--name-bytes", type=int, default=60000, help="longnames: the length of each name")
parser.add_argument("--listing-bytes", type=int, default=1 << 20, help="longnames: the bytes of the whole listing")
parser.add_argument("--drip-ms", type=int, default=300, help="drip, endlessreply: the pause between two pieces")

# A server that goes away once it has carried out and answered a command: every connection then
# closes at once, as one to a server that died would.
parser.add_argument("--die-after", default="", help="command (DELE...) after whose first answer the server is gone")
parser.add_argument("--refuse-on", default="", help="command (RMD...) that the server refuses every time, with a 550")
args = parser.parse_args()

log_file = open(args.log, "a", encoding="utf-8", buffering=1)


def log(line):
    log_file.write(line + "\n")
    log_file.flush()


class DosFS(AbstractedFS):
    def format_list(self, basedir, listing, ignore_err=True):
        for name in listing:
            path = os.path.join(basedir, name)
            st = os.lstat(path)
            t = time.localtime(st.st_mtime)
            stamp = time.strftime("%m-%d-%y  %I:%M%p", t)
            size = "<DIR>         " if os.path.isdir(path) else "%14d" % st.st_size
            yield ("%s %s %s\r\n" % (stamp, size, name)).encode("utf8")


class EndlessFS(AbstractedFS):
    """Lists the folder "endless" without ever ending it, as a broken or hostile server would."""

    @staticmethod
    def _endless(basedir):
        return os.path.basename(os.path.normpath(basedir)) == "endless"

    @staticmethod
    def _stream(mlsd):
        if args.endless_form in ("line", "garbage"):
            chunk = b"x" * 65536 if args.endless_form == "line" else b"no entry at all\r\n" * 4096
            while True:
                yield chunk
        n = 0
        while True:
            n += 1
            if mlsd:
                yield ("type=file;size=%d;modify=20240101000000; file%09d.html\r\n" % (n, n)).encode("ascii")
            else:
                yield ("-rw-r--r--   1 owner    group    %8d Jan 01  2024 file%09d.html\r\n" % (n, n)).encode("ascii")

    def format_list(self, basedir, listing, ignore_err=True):
        if self._endless(basedir):
            return self._stream(False)
        return AbstractedFS.format_list(self, basedir, listing, ignore_err)

    def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
        if self._endless(basedir):
            return self._stream(True)
        return AbstractedFS.format_mlsx(self, basedir, listing, perms, facts, ignore_err)


class HostileFS(AbstractedFS):
    """Lists the folder "hostile" as a hostile server would: one line longer than any entry, long
    names up to a given size, or a name holding a NUL; real entries follow."""

    @staticmethod
    def _hostile(basedir):
        return os.path.basename(os.path.normpath(basedir)) == "hostile"

    @staticmethod
    def _line(mlsd, name):
        if mlsd:
            return b"type=file;size=1;modify=20240101000000; " + name + b"\r\n"
        return b"-rw-r--r--   1 owner    group           1 Jan 01  2024 " + name + b"\r\n"

    def _stream(self, mlsd):
        form = args.hostile_form
        if form == "longline":
            head = len(self._line(mlsd, b""))
            yield self._line(mlsd, b"l" * max(1, args.line_bytes - head))
        elif form == "longnames":
            sent = 0
            n = 0
            while True:
                line = self._line(mlsd, (b"%08d" % n) + b"n" * max(0, args.name_bytes - 8))
                if sent + len(line) > args.listing_bytes:
                    break
                sent += len(line)
                n += 1
                yield line
        elif form == "nulname":
            yield self._line(mlsd, b"keep\x00gone.html")
        yield self._line(mlsd, b"real.html")

    def format_list(self, basedir, listing, ignore_err=True):
        if self._hostile(basedir) and args.hostile_form in ("longline", "longnames", "nulname"):
            return self._stream(False)
        return AbstractedFS.format_list(self, basedir, listing, ignore_err)

    def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
        if self._hostile(basedir) and args.hostile_form in ("longline", "longnames", "nulname"):
            return self._stream(True)
        return AbstractedFS.format_mlsx(self, basedir, listing, perms, facts, ignore_err)


class DroppingDTP(DTPHandler):
    def handle_read(self):
        DTPHandler.handle_read(self)
        if self.tot_bytes_received >= args.drop_after:
            log("DROP %d" % self.tot_bytes_received)
            channel = self.cmd_channel
            self.close()
            channel.close()

    handle_read_event = handle_read


class DroppingSendDTP(DTPHandler):
    """Closes both connections once it has sent drop-after bytes of a download or a listing."""

    def use_sendfile(self):
        return False

    def send(self, data):
        sent = DTPHandler.send(self, data)
        if self.tot_bytes_sent >= args.drop_after:
            log("DROP %d" % self.tot_bytes_sent)
            channel = self.cmd_channel
            self.close()
            channel.close()
        return sent


_dtp_handle_error = DTPHandler.handle_error


def _handle_error(self):
    # pyftpdlib answers a write its disk refuses with "426 None": answer as servers hosts run do.
    cause = sys.exc_info()[1]
    cause = cause.args[0] if isinstance(cause, _FileReadWriteError) and cause.args else None
    if isinstance(cause, OSError) and cause.errno in (errno.ENOSPC, errno.EDQUOT):
        log("NO ROOM")
        self._resp = ("452 Transfer aborted. %s" % os.strerror(cause.errno), logger.info)
        self.close()
        return
    _dtp_handle_error(self)


DTPHandler.handle_error = _handle_error

base = FTPHandler
if args.mode == "tls":
    from OpenSSL import crypto
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    class PatientTLSDTP(TLS_DTPHandler):
        # A client that starts the handshake before its transfer command must not be dropped.
        def readable(self):
            return True if self._ssl_accepting else TLS_DTPHandler.readable(self)

    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(0)
    cert.gmtime_adj_notAfter(3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.sign(key, "sha256")
    pem = tempfile.NamedTemporaryFile("wb", suffix=".pem", delete=False)
    pem.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    pem.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    pem.close()
    class MutedTLSDTP(PatientTLSDTP):
        # Taken, and then neither read nor answered: the client's handshake waits for ever.
        muted = False

        def _do_ssl_handshake(self):
            if not self.muted:
                self.muted = True
                log("MUTE DATA")
            self.modify_ioloop_events(0)

        def initiate_send(self):
            if not self.muted:
                PatientTLSDTP.initiate_send(self)

    TLS_FTPHandler.certfile = pem.name
    TLS_FTPHandler.dtp_handler = MutedTLSDTP if args.mute_data_handshake else PatientTLSDTP
    base = TLS_FTPHandler


# Once silent, the server stays so for every connection, new ones included.
silence = {"on": False, "commands": 0}
faults = {"seen": 0}


def fault_now():
    # A command a fault names: served as usual until --fault-skip of them have gone.
    faults["seen"] += 1
    return faults["seen"] > args.fault_skip


class Handler(base):
    muted = False
    silenced = False
    delayed = False

    def handle(self):
        if silence["on"] or args.silent_at.upper() == "GREETING":
            log("CONNECT SILENT")
            return
        if args.reply_delay_ms:
            self.ioloop.call_later(args.reply_delay_ms / 1000.0, lambda: self.connected and base.handle(self))
            return
        base.handle(self)

    def collect_incoming_data(self, data):
        if not self.muted:
            base.collect_incoming_data(self, data)

    def found_terminator(self):
        if not self.muted:
            base.found_terminator(self)

    def pre_process_command(self, line, cmd, arg):
        if args.reply_delay_ms and not self.delayed:
            self.ioloop.call_later(args.reply_delay_ms / 1000.0, self._process_late, line, cmd, arg)
            return
        log("PASS ******" if cmd == "PASS" else line)
        if args.mode == "stall":
            return
        silence["commands"] += 1
        if not silence["on"] and not self.silenced and (
                (args.silent_at and cmd == args.silent_at.upper() and fault_now())
                or (args.silent_after and silence["commands"] > args.silent_after)):
            if args.silent_once:
                self.silenced = True
            else:
                silence["on"] = True
            log("SILENT")
        if silence["on"] or self.silenced:
            return
        if args.reset_on and cmd == args.reset_on.upper():
            # Closed at once, nothing sent first, no TLS shutdown: the client reads a reset.
            log("RESET")
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self._error = True
            self.close()
            return
        if args.mute_handshake and cmd == "AUTH":
            # The client starts its handshake, and hears nothing more.
            log("MUTE")
            self.push("234 AUTH TLS successful.\r\n")
            self.muted = True
            return
        if args.refuse_list_options and cmd == "LIST" and (arg or "").startswith("-"):
            self.respond("501 Unknown option.")
            return
        if any(verb.upper() == cmd and (not name or name == os.path.basename(arg or ""))
               for verb, _, name in (c.strip().partition(" ") for c in args.preliminary_on.split(",") if c.strip())) \
                and fault_now():
            # Told that the command is under way, never that it is done.
            log("PRELIMINARY")
            self.push("150 File status okay.\r\n")
            self.close_when_done()
            return
        if args.refuse_delete and cmd == "DELE" and os.path.basename(arg or "") == args.refuse_delete:
            self.respond("550 Deletion refused.")
            return
        if (args.mode == "hostile" and args.hostile_form in ("drip", "endlessreply") and cmd in ("LIST", "MLSD")
                and os.path.basename(os.path.normpath(arg if arg and not arg.startswith("-") else self.fs.cwd))
                == "hostile"):
            # The reply to the listing never ends: a byte at a time, or one more line of a
            # multi-line reply, every few moments.
            piece = (lambda n: "150" if n == 0 else " " if n == 1 else "x") if args.hostile_form == "drip" \
                else (lambda n: "150-listing follows\r\n" if n == 0 else "150-still coming\r\n")
            self._send_for_ever(piece, 0)
            return
        if args.refuse_store and cmd == "STOR" and os.path.basename(arg or "") == args.refuse_store:
            self.respond("553 Upload refused.")
            return
        if (args.mode == "deletehold" or os.path.basename(arg or "") == args.hold_delete) and cmd == "DELE":
            # The file goes, and the answer never comes: the client sees nothing until it gives up.
            try:
                os.remove(self.fs.ftp2fs(arg or self.fs.cwd))
            except OSError:
                pass
            log("HOLD")
            return
        if args.mode == "dropdele" and cmd == "DELE":
            log("CLOSE")
            self.close()
            return
        if args.hold_rename and cmd == "RNTO" and os.path.basename(arg or "") == args.hold_rename and self._rnfr:
            # The file takes its new name, and the answer never comes.
            try:
                os.replace(self._rnfr, self.fs.ftp2fs(arg))
            except OSError:
                pass
            self._rnfr = None
            log("HOLD")
            return
        if args.close_on and cmd == args.close_on.upper():
            log("CLOSE")
            self.close()
            return
        if args.refuse_rename and cmd == "RNFR":
            self.respond("502 Command not implemented.")
            return
        if args.mode == "closelogin" and cmd in ("USER", "PASS"):
            log("CLOSE")
            self.close()
            return
        base.pre_process_command(self, line, cmd, arg)

    def _process_late(self, line, cmd, arg):
        if not self.connected:
            return
        self.delayed = True
        try:
            self.pre_process_command(line, cmd, arg)
        finally:
            self.delayed = False

    def _send_for_ever(self, piece, n):
        if not self.connected:
            return
        self.push(piece(n))
        self.ioloop.call_later(args.drip_ms / 1000.0, self._send_for_ever, piece, n + 1)

    def on_login(self, username):
        if args.mode == "home":
            os.makedirs(os.path.join(args.root, "home", "u"), exist_ok=True)
            self.fs.cwd = "/home/u"

    def on_connect(self):
        log("CONNECT")


if args.mode == "dos":
    Handler.abstracted_fs = DosFS
if args.mode == "endless":
    Handler.abstracted_fs = EndlessFS
if args.mode == "hostile":
    Handler.abstracted_fs = HostileFS
if args.no_mlsd:
    Handler.proto_cmds = {k: v for k, v in Handler.proto_cmds.items() if k not in ("MLST", "MLSD")}
if args.mode == "dropupload":
    Handler.dtp_handler = DroppingDTP
if args.mode == "dropdownload":
    Handler.dtp_handler = DroppingSendDTP
if args.rate:
    from pyftpdlib.handlers import ThrottledDTPHandler

    class SlowDTP(ThrottledDTPHandler):
        read_limit = args.rate
        write_limit = args.rate

    Handler.dtp_handler = SlowDTP

if args.unread_store:
    Reading = Handler.dtp_handler

    class UnreadDTP(Reading):
        def enable_receiving(self, type, cmd):
            Reading.enable_receiving(self, type, cmd)
            if os.path.basename(getattr(self.file_obj, "name", "")) == args.unread_store:
                # Taken into use and answered, never read: out of the loop altogether.
                log("UNREAD")
                self.del_channel()

    Handler.dtp_handler = UnreadDTP

if args.die_after or args.refuse_on:
    gone = threading.Event()
    Living = Handler

    class DyingHandler(Living):
        def pre_process_command(self, line, cmd, arg):
            if gone.is_set():
                log("CLOSE")
                self.close()
                return
            if args.refuse_on and cmd == args.refuse_on.upper():
                log(line)
                self.respond("550 Refused.")
                return
            Living.pre_process_command(self, line, cmd, arg)
            if args.die_after and cmd == args.die_after.upper():
                gone.set()

        def on_connect(self):
            Living.on_connect(self)
            if gone.is_set():
                self.close()

    Handler = DyingHandler

authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
Handler.authorizer = authorizer
Handler.passive_ports = None
Handler.banner = "test server ready"
Handler.auth_failed_timeout = 0.05

config_logging(level=logging.WARNING)
listener = socket.socket(fileno=args.listen_fd)
listener.set_inheritable(False)
server = FTPServer(listener, Handler)
print("PORT %d" % server.address[1], flush=True)


def watch_stdin():
    sys.stdin.read()
    os._exit(0)


threading.Thread(target=watch_stdin, daemon=True).start()
threading.Timer(args.lifetime, lambda: os._exit(0)).start()
server.serve_forever(handle_exit=False)
